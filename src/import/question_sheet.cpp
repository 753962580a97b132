#include "import/question_sheet.h"
#include "import/sheet_layout.h"
#include "platform/workbook.h"
#include "store/error.h"
#include <QFileInfo>
#include <xlsxwriter.h>
#include <algorithm>

namespace QuestionSheet {
namespace {
constexpr int kMinOptions = 5;

// The columns in the order the sheet shows them: chapter, type, stem, options, then the rest.
struct Layout {
    int options;
    int column(SheetLayout::Column c) const
    {
        switch (c) {
        case SheetLayout::Chapter: return 0;
        case SheetLayout::Type: return 1;
        case SheetLayout::Stem: return 2;
        default: return 3 + options + (int(c) - int(SheetLayout::Answer));
        }
    }
};

void put(lxw_worksheet* sheet, int row, int col, const QString& text, lxw_format* format = nullptr)
{
    if (text.isEmpty() && !format)
        return;
    const QByteArray utf8 = text.toUtf8();
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), utf8.constData(), format);
}

void writeGuide(Workbook& book)
{
    lxw_worksheet* guide = book.sheet(QStringLiteral("填写说明"));
    const char* const lines[] = {
        "每行一道题，列的顺序可以调换，列名不能改。",
        "章节：写成 单元/章/节，例如 专业知识/药理学/抗高血压药；导入时选定了章节则可不填。",
        "题型：A1型题、A2型题、单选题、X型题、多选题、B1型题、A3/A4型题、案例分析题。",
        "选项：写在 选项A、选项B…… 列中，选项多于五个时在表头右边加 选项F、选项G……",
        "答案：写选项字母，多选题写成 ACD。",
        "A3/A4型题、案例分析题：同一案例的各小题写相同的组号，案例写在第一小题的“共用题干”中。",
        "B1型题：同一组的各小题写相同的组号，共用的备选答案写在第一小题的选项列中，每小题的答案是一个字母。",
        "图片：写图片文件名，图片放在本表格所在的文件夹中。",
    };
    int row = 0;
    for (const char* line : lines)
        worksheet_write_string(guide, lxw_row_t(row++), 0, line, nullptr);
    worksheet_set_column(guide, 0, 0, 110, nullptr);
}
}

void write(const QString& path, const QList<Row>& rows, bool withGuide)
{
    Layout layout{kMinOptions};
    for (const Row& row : rows)
        layout.options = std::max(layout.options, int(row.options.size()));
    Workbook book(path);
    lxw_worksheet* sheet = book.sheet(QStringLiteral("试题"));
    lxw_format* bold = book.format();
    format_set_bold(bold);
    for (int c = 0; c < SheetLayout::ColumnCount; ++c)
        put(sheet, 0, layout.column(SheetLayout::Column(c)), SheetLayout::headerOf(SheetLayout::Column(c)), bold);
    for (int i = 0; i < layout.options; ++i)
        put(sheet, 0, 3 + i, SheetLayout::optionHeader(i), bold);
    worksheet_set_column(sheet, 0, 0, 28, nullptr);
    worksheet_set_column(sheet, 2, 2, 50, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    int r = 1;
    for (const Row& row : rows) {
        put(sheet, r, layout.column(SheetLayout::Chapter), row.chapter);
        put(sheet, r, layout.column(SheetLayout::Type), row.type);
        put(sheet, r, layout.column(SheetLayout::Stem), row.stem);
        for (int i = 0; i < row.options.size(); ++i)
            put(sheet, r, 3 + i, row.options.at(i));
        put(sheet, r, layout.column(SheetLayout::Answer), row.answer);
        put(sheet, r, layout.column(SheetLayout::Explain), row.explain);
        put(sheet, r, layout.column(SheetLayout::GroupText), row.groupText);
        put(sheet, r, layout.column(SheetLayout::Group), row.group);
        put(sheet, r, layout.column(SheetLayout::Picture), row.picture);
        ++r;
    }
    if (withGuide)
        writeGuide(book);
    book.close();
}

QList<Row> exampleRows()
{
    const QString chapter = QStringLiteral("专业知识/药理学/抗高血压药");
    const QStringList five = {QStringLiteral("氢氯噻嗪"), QStringLiteral("卡托普利"), QStringLiteral("硝苯地平"),
                              QStringLiteral("普萘洛尔"), QStringLiteral("哌唑嗪")};
    return {
        {chapter, QStringLiteral("A1型题"), QStringLiteral("可引起干咳的抗高血压药是"), five, QStringLiteral("B"),
         QStringLiteral("ACEI 使缓激肽降解减少，可引起刺激性干咳。"), {}, {}, {}},
        {chapter, QStringLiteral("A2型题"), QStringLiteral("患者，男，58岁，高血压伴支气管哮喘，不宜选用的药物是"), five, QStringLiteral("D"),
         QStringLiteral("普萘洛尔阻断支气管β<sub>2</sub>受体，可诱发哮喘。"), {}, {}, {}},
        {chapter, QStringLiteral("X型题"), QStringLiteral("可用于治疗高血压的药物有"), five, QStringLiteral("ABCDE"),
         QStringLiteral("五种药物均为常用抗高血压药。"), {}, {}, {}},
        {chapter, QStringLiteral("A3/A4型题"), QStringLiteral("该患者首选的降压药是"), five, QStringLiteral("B"),
         QStringLiteral("糖尿病肾病伴蛋白尿者首选 ACEI。"), QStringLiteral("患者，女，62岁，2型糖尿病10年，血压160/95mmHg，尿蛋白阳性。"),
         QStringLiteral("1"), {}},
        {chapter, QStringLiteral("A3/A4型题"), QStringLiteral("用药期间应监测"), {QStringLiteral("血钾"), QStringLiteral("血钙"), QStringLiteral("血糖"), QStringLiteral("肝功能")},
         QStringLiteral("A"), QStringLiteral("ACEI 可致高血钾。"), {}, QStringLiteral("1"), {}},
        {chapter, QStringLiteral("B1型题"), QStringLiteral("可引起踝部水肿的是"), five, QStringLiteral("C"),
         QStringLiteral("二氢吡啶类钙通道阻滞药扩张小动脉，可致踝部水肿。"), {}, QStringLiteral("2"), {}},
        {chapter, QStringLiteral("B1型题"), QStringLiteral("首次给药可致严重直立性低血压的是"), five, QStringLiteral("E"),
         QStringLiteral("哌唑嗪有“首剂现象”。"), {}, QStringLiteral("2"), {}},
    };
}
}

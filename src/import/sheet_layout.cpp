#include "import/sheet_layout.h"
#include "import/text_encoding.h"
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace SheetLayout {
namespace {
constexpr int kHeaderSearchRows = 20;

// Full-width letters as half-width, blanks dropped, letters in upper case.
QString folded(const QString& text)
{
    QString plain;
    for (const QChar c : text)
        if (!c.isSpace())
            plain += TextEncoding::halfWidth(c);
    return plain.toUpper();
}

const QHash<QString, Column>& names()
{
    static const QHash<QString, Column> table = {
        {QStringLiteral("章节"), Chapter}, {QStringLiteral("所属章节"), Chapter}, {QStringLiteral("章"), Chapter},
        {QStringLiteral("题型"), Type}, {QStringLiteral("类型"), Type}, {QStringLiteral("题目类型"), Type},
        {QStringLiteral("题干"), Stem}, {QStringLiteral("题目"), Stem}, {QStringLiteral("试题"), Stem},
        {QStringLiteral("答案"), Answer}, {QStringLiteral("正确答案"), Answer}, {QStringLiteral("解析"), Explain},
        {QStringLiteral("答案解析"), Explain}, {QStringLiteral("共用题干"), GroupText}, {QStringLiteral("共用备选答案"), GroupText},
        {QStringLiteral("案例"), GroupText}, {QStringLiteral("组号"), Group}, {QStringLiteral("分组"), Group},
        {QStringLiteral("图片"), Picture}, {QStringLiteral("图片文件"), Picture},
    };
    return table;
}

constexpr int kLetters = 26;

// The option a header names ("选项A", "A", "选项AB" after 选项Z), counted from 0, or -1.
int optionIndex(const QString& header)
{
    QString name = folded(header);
    const bool named = name.startsWith(QStringLiteral("选项"));
    if (named)
        name = name.mid(2);
    if (name.isEmpty() || name.size() > (named ? 2 : 1))
        return -1;
    int index = 0;
    for (const QChar c : name) {
        if (c < u'A' || c > u'Z')
            return -1;
        index = index * kLetters + (c.unicode() - 'A' + 1);
    }
    return index - 1;
}

struct Columns {
    int at[ColumnCount];
    QList<int> options; // column of option A, B, ... (-1 where the sheet has none)
    QList<int> beyondZ; // option columns after 选项Z, which the bank cannot letter
    bool uses(int col) const { return std::find(std::begin(at), std::end(at), col) != std::end(at) || options.contains(col) || beyondZ.contains(col); }
};

bool findColumns(const QStringList& header, Columns& columns)
{
    std::fill(std::begin(columns.at), std::end(columns.at), -1);
    columns.options.clear();
    columns.beyondZ.clear();
    for (int col = 0; col < header.size(); ++col) {
        const QString name = folded(header.at(col));
        const auto it = names().constFind(name);
        if (it != names().constEnd()) {
            if (columns.at[*it] < 0)
                columns.at[*it] = col;
            continue;
        }
        const int option = optionIndex(name);
        if (option >= kLetters) {
            columns.beyondZ << col;
        } else if (option >= 0) {
            while (columns.options.size() <= option)
                columns.options.append(-1);
            columns.options[option] = col;
        }
    }
    return columns.at[Stem] >= 0;
}

QString cellAt(const QStringList& cells, int col)
{
    return col >= 0 && col < cells.size() ? cells.at(col).trimmed() : QString();
}

bool blank(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

SourceQuestion questionOf(int row, const QStringList& cells, const Columns& columns)
{
    SourceQuestion q;
    q.line = row;
    q.chapter = cellAt(cells, columns.at[Chapter]);
    q.type = cellAt(cells, columns.at[Type]);
    q.stem = cellAt(cells, columns.at[Stem]);
    q.answer = cellAt(cells, columns.at[Answer]);
    q.explain = cellAt(cells, columns.at[Explain]);
    q.groupText = cellAt(cells, columns.at[GroupText]);
    q.group = cellAt(cells, columns.at[Group]);
    q.picture = cellAt(cells, columns.at[Picture]);
    // Options run from A to the last one filled; a gap stays as an empty option.
    for (const int col : columns.options)
        q.options << cellAt(cells, col);
    while (!q.options.isEmpty() && q.options.last().isEmpty())
        q.options.removeLast();
    for (const int col : columns.beyondZ)
        if (!cellAt(cells, col).isEmpty()) {
            q.problem = QStringLiteral("选项多于 26 个：第 %1 列也有选项，题库的选项只能是 A–Z").arg(col + 1);
            break;
        }
    return q;
}

// Why a row cannot be taken as written: a cell of a column the import reads, or a
// picture over the row.
QString problemOf(const RawSheet& sheet, int row, const Columns& columns)
{
    if (const auto cells = sheet.cellProblems.find(row); cells != sheet.cellProblems.end())
        for (const auto& [col, reason] : cells->second)
            if (columns.uses(col))
                return reason;
    const auto picture = sheet.rowProblems.find(row);
    return picture == sheet.rowProblems.end() ? QString() : picture->second;
}
}

QString headerOf(Column column)
{
    static const char* const headers[ColumnCount] = {"章节", "题型", "题干", "答案", "解析", "共用题干", "组号", "图片"};
    return QString::fromUtf8(headers[column]);
}

QString optionHeader(int index)
{
    return QStringLiteral("选项") + QChar(u'A' + index);
}

SourceFile questionsOf(const std::vector<RawSheet>& sheets, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    for (const RawSheet& sheet : sheets) {
        int checked = 0;
        for (auto it = sheet.rows.begin(); it != sheet.rows.end() && checked < kHeaderSearchRows; ++it) {
            if (blank(it->second))
                continue;
            ++checked;
            Columns columns;
            if (!findColumns(it->second, columns))
                continue;
            const int headerRow = it->first;
            for (const Column required : {Type, Answer})
                if (columns.at[required] < 0)
                    throw ImportError(QStringLiteral("%1：表头（第 %2 行）缺少“%3”列。").arg(name).arg(headerRow).arg(headerOf(required)));
            if (columns.options.isEmpty())
                throw ImportError(QStringLiteral("%1：表头（第 %2 行）没有选项列（选项A、选项B……）。").arg(name).arg(headerRow));
            SourceFile file;
            file.path = path;
            file.encoding = sheet.encoding;
            for (auto row = std::next(it); row != sheet.rows.end(); ++row) {
                const QString problem = problemOf(sheet, row->first, columns);
                if (blank(row->second) && problem.isEmpty())
                    continue;
                SourceQuestion q = questionOf(row->first, row->second, columns);
                if (!problem.isEmpty())
                    q.problem = problem;
                file.questions.append(q);
            }
            return file;
        }
    }
    throw ImportError(QStringLiteral("%1：找不到表头。第一行应写明列名：章节、题型、题干、选项A……、答案、解析。可在导入窗口中保存一份模板照着填写。").arg(name));
}
}

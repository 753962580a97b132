#include "import/preview_detail.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {
constexpr int kPictureSide = 240;
constexpr qint64 kLargestPixels = 4096 * 4096;

QStringList lettered(const QStringList& options)
{
    QStringList lines;
    for (int i = 0; i < options.size(); ++i)
        lines << QStringLiteral("  %1．%2").arg(QChar(u'A' + i)).arg(options.at(i));
    return lines;
}

void add(QStringList& lines, const QString& label, const QString& text)
{
    if (!text.isEmpty())
        lines << label + text;
}

// The question as it will be stored.
QStringList stored(const SourceQuestion& q, const PlannedGroup& group, int groupNumber, int place, const QString& typeName)
{
    QStringList lines;
    lines << QStringLiteral("将导入到：%1，%2").arg(group.chapter.isEmpty() ? QStringLiteral("选定的节") : group.chapter, typeName);
    const bool grouped = group.kind == QuestionTypes::Kind::Case || group.kind == QuestionTypes::Kind::Matching;
    if (grouped) {
        lines << QStringLiteral("组：第 %1 组，共 %2 题，本题是第 %3 题%4")
                     .arg(groupNumber)
                     .arg(group.questions.size())
                     .arg(place + 1)
                     .arg(q.group.isEmpty() ? QString() : QStringLiteral("（文件中的组号 %1）").arg(q.group));
        add(lines, group.kind == QuestionTypes::Kind::Matching ? QStringLiteral("共用备选答案：") : QStringLiteral("共用题干："), group.content);
    }
    const PlannedQuestion& p = group.questions.at(place);
    add(lines, QStringLiteral("题干："), p.stem);
    if (!p.options.isEmpty())
        lines << QStringLiteral("选项：") << lettered(p.options);
    add(lines, QStringLiteral("答案："), p.answer);
    add(lines, QStringLiteral("解析："), p.explain);
    if (!p.picture.isEmpty())
        lines << QStringLiteral("图片：%1（%2）").arg(q.picture, p.picture);
    return lines;
}

// The question as the file gives it, when it is left out.
QStringList asWritten(const SourceQuestion& q, const QString& problem)
{
    QStringList lines{QStringLiteral("不会导入：%1").arg(problem)};
    add(lines, QStringLiteral("组号："), q.group);
    add(lines, QStringLiteral("共用题干："), q.groupText);
    add(lines, QStringLiteral("题干："), q.stem);
    if (!q.options.isEmpty())
        lines << QStringLiteral("选项：") << lettered(q.options);
    add(lines, QStringLiteral("答案："), q.answer);
    add(lines, QStringLiteral("解析："), q.explain);
    add(lines, QStringLiteral("图片："), q.picture);
    return lines;
}
}

PreviewDetail::PreviewDetail(QWidget* parent)
    : QWidget(parent), text_(new QPlainTextEdit(this)), picture_(new QLabel(this))
{
    setObjectName(QStringLiteral("PreviewDetail"));
    text_->setObjectName(QStringLiteral("PreviewText"));
    text_->setReadOnly(true);
    picture_->setObjectName(QStringLiteral("PreviewPicture"));
    picture_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture_->setMinimumWidth(kPictureSide / 2);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text_, 1);
    row->addWidget(picture_);
    show(nullptr, nullptr, -1);
}

void PreviewDetail::show(const SourceFile* file, const ImportPlan* plan, int row)
{
    picture_->clear();
    if (!file || !plan || row < 0 || row >= file->questions.size()) {
        text_->setPlainText(QStringLiteral("在上表中点选一行，这里显示该题将存入题库的样子。"));
        return;
    }
    const SourceQuestion& q = file->questions.at(row);
    QStringList lines{QStringLiteral("第 %1 行：%2").arg(q.line).arg(q.type)};
    const int group = plan->groupOf.value(row, -1);
    if (group < 0 && plan->problems.at(row).isEmpty()) {
        lines << QStringLiteral("本行是配伍题组的共用备选答案，随该组各题存入：") << lettered(q.options);
    } else if (group < 0) {
        lines << asWritten(q, plan->problems.at(row));
    } else {
        const PlannedGroup& planned = plan->groups.at(group);
        const PlannedQuestion& p = planned.questions.at(plan->placeOf.at(row));
        lines << stored(q, planned, group + 1, plan->placeOf.at(row), q.type);
        if (!p.picture.isEmpty())
            showPicture(p.picture);
    }
    text_->setPlainText(lines.join(u'\n'));
}

void PreviewDetail::showPicture(const QString& path)
{
    // A picture of a few megabytes may still unpack to a huge image: only modest ones are drawn.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kLargestPixels)
        return;
    picture_->setPixmap(QPixmap::fromImageReader(&reader).scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

#include "practice/chapter_page.h"
#include "platform/page_view.h"
#include "store/program_folder.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include <QRegularExpression>
#include <algorithm>

namespace {
const QString kPartLink = QStringLiteral("http://page");

QString partAnchor(const QString& kind, const QString& caption, int part, bool enabled)
{
    if (!enabled)
        return QStringLiteral("<span class=\"%1 off\">%2</span>").arg(kind, caption);
    return QStringLiteral("<a class=\"%1\" href=\"%2\">%3</a>").arg(kind, ChapterPage::partLink(part), caption);
}
}

ChapterPage::ChapterPage(const QSqlDatabase& db, PageView& page, const QString& viewMode)
    : db_(db)
    , page_(page)
    , viewMode_(viewMode)
    , groups_(db, page)
{
}

namespace {
// In place of a group the page cannot draw: which one, and why.
QString undrawnLine(int part, const QSqlRecord& group)
{
    return QStringLiteral("<div class=\"undrawn\" style=\"margin:10px 0;padding:8px 14px;background:#fdecea;border-radius:4px;color:#9b1c1c\">"
                          "本章节第 %1 组试题无法显示：题库中没有这组试题的题型（题型编号 %2），其余试题照常显示。</div>")
        .arg(part)
        .arg(sql::text(group, QStringLiteral("qtypeid")).toHtmlEscaped());
}
}

QString ChapterPage::partLink(int part)
{
    return kPartLink + QString::number(part + 1);
}

int ChapterPage::partOfLink(const QString& url)
{
    static const QRegularExpression link(QStringLiteral("^http://page([0-9]{1,6})/?$"));
    const auto match = link.match(url);
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    return number > 0 ? number - 1 : -1;
}

QString ChapterPage::render(int chapterId, int part)
{
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    try {
        return appendChapter(chapterId, part);
    } catch (...) {
        // What was built before the fault is shown all the same.
        page_.flush();
        throw;
    }
}

QString ChapterPage::appendChapter(int chapterId, int part)
{
    // The page view waits for the loaded shell before it sends the first fragment;
    // the chapter is read from the bank while the shell loads.
    const ChapterParts::Layout layout = ChapterParts::layout(db_, chapterId, viewMode_);
    parts_ = int(layout.parts.size());
    part_ = std::clamp(part, 0, parts_ - 1);
    const ChapterParts::Part& shown = layout.parts.at(part_);
    groups_.reset(shown.firstNumber);
    const bool collection = !ViewMode::markColumn(viewMode_).isEmpty();
    const QString bar = pager(layout);
    if (!bar.isEmpty())
        page_.append(bar);
    // Groups are numbered through the chapter, for the line that names one the page cannot draw.
    int groupsBefore = 0;
    for (int p = 0; p < part_; ++p)
        groupsBefore += int(layout.parts.at(p).slices.size());
    for (int index = 0; index < shown.slices.size(); ++index) {
        const ChapterParts::Slice& slice = shown.slices.at(index);
        // A collection view leaves out the groups it holds nothing of.
        if (slice.count == 0 && collection)
            continue;
        const std::optional<QSqlRecord> type = groups_.knownTypeOf(slice.group);
        if (!type) {
            page_.append(undrawnLine(groupsBefore + index + 1, slice.group));
            continue;
        }
        const auto questions = slice.count == 0 ? QList<QSqlRecord>() : ChapterParts::questions(db_, slice, viewMode_);
        groups_.append(slice.group, sql::integer(*type, QStringLiteral("code")), sql::text(*type, QStringLiteral("title")), questions);
    }
    if (!bar.isEmpty())
        page_.append(bar);
    page_.flush();
    return layout.chapterId;
}

// Says where the part stands in the chapter, with links to the parts beside it; empty
// for a chapter shown whole.
QString ChapterPage::pager(const ChapterParts::Layout& layout) const
{
    if (parts_ < 2)
        return QString();
    const ChapterParts::Part& shown = layout.parts.at(part_);
    const QString note = QStringLiteral("本章共 %1 题，分 %2 页显示，本页第 %3–%4 题")
                             .arg(layout.numbers)
                             .arg(parts_)
                             .arg(shown.firstNumber)
                             .arg(shown.lastNumber);
    return QStringLiteral("<div class=\"pager\"><span class=\"pagerNote\">") + note + QStringLiteral("</span> ")
        + partAnchor(QStringLiteral("pageUp"), QStringLiteral("上一页"), part_ - 1, part_ > 0)
        + partAnchor(QStringLiteral("pageDown"), QStringLiteral("下一页"), part_ + 1, part_ + 1 < parts_) + QStringLiteral("</div>");
}

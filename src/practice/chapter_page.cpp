#include "practice/chapter_page.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "store/program_folder.h"
#include "store/view_mode.h"
#include "store/sql.h"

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

QString ChapterPage::render(int chapterId)
{
    groups_.reset();
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    try {
        return appendChapter(chapterId);
    } catch (...) {
        // What was built before the fault is shown all the same.
        page_.flush();
        throw;
    }
}

QString ChapterPage::appendChapter(int chapterId)
{
    // The page view waits for the loaded shell before it sends the first fragment;
    // the chapter is read from the bank while the shell loads.
    const auto chapter = sql::select(db_, QStringLiteral("select * from tree where id=") + QString::number(chapterId));
    if (chapter.isEmpty())
        throw KaivoraError(QStringLiteral("章节不存在"));
    const QString id = sql::text(chapter.first(), QStringLiteral("id"));
    const auto groups = sql::select(db_, QStringLiteral("select * from readtext where treeid=") + id + QStringLiteral(" order by qtypeid"));
    for (int part = 1; part <= groups.size(); ++part) {
        const QSqlRecord& group = groups.at(part - 1);
        const auto questions = groupQuestions(db_, sql::text(group, QStringLiteral("id")), viewMode_);
        // A collection view leaves out the groups it holds nothing of.
        if (questions.isEmpty() && !ViewMode::markColumn(viewMode_).isEmpty())
            continue;
        const std::optional<QSqlRecord> type = groups_.knownTypeOf(group);
        if (!type) {
            page_.append(undrawnLine(part, group));
            continue;
        }
        groups_.append(group, sql::integer(*type, QStringLiteral("code")), sql::text(*type, QStringLiteral("title")), questions);
    }
    page_.flush();
    return id;
}

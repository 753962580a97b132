#include "practice/search_page.h"
#include "platform/page_view.h"
#include "practice/question_search.h"
#include "practice/text_highlight.h"
#include "store/program_folder.h"
#include "store/question_type.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include <QSet>

namespace {
// Unit, section and chapter: the tree's three levels.
constexpr int kLevels = 3;

QString headingLine(int total, const QString& text)
{
    return QStringLiteral("<div style=\"margin:0 0 16px;padding:8px 14px;background:#eef7f7;border-left:5px solid #00868f;"
                          "border-radius:4px;color:#00616a;font-size:17px\">找到 ")
        + QString::number(total) + QStringLiteral(" 道试题：") + text.toHtmlEscaped() + QStringLiteral("</div>");
}

QString chapterLine(const QString& path)
{
    return QStringLiteral("<div style=\"margin:-6px 0 18px;text-align:right;color:#5f8487;font-size:13px\">出自：") + path.toHtmlEscaped()
        + QStringLiteral("</div>");
}

QString moreLine(int more)
{
    return QStringLiteral("<div style=\"margin:10px 0;padding:8px 14px;background:#fff8e6;border-radius:4px;color:#5a4208\">另有 ")
        + QString::number(more) + QStringLiteral(" 道试题未列出，请输入更多文字缩小查找范围。</div>");
}

QString noHitLine(const QString& text)
{
    return QStringLiteral("<div style=\"margin:40px 0;text-align:center;color:#00616a;font-size:18px\">没有找到与“") + text.toHtmlEscaped()
        + QStringLiteral("”相关的试题</div>");
}

// A collection view searches itself only; the page says so and offers the whole bank
// by a plain link, which the practice window serves as a page command.
QString scopeLine(const QString& viewName, const QString& text)
{
    return QStringLiteral("<div id=\"searchscope\" style=\"margin:0 0 16px;padding:8px 14px;background:#fff8e6;border-radius:4px;color:#5a4208\">"
                          "本次只在“")
        + viewName + QStringLiteral("”中查找。<a id=\"searchall\" href=\"") + SearchPage::kWholeBankLink
        + QStringLiteral("\" style=\"color:#00616a;font-weight:bold\">在全部题库中搜索“") + text.toHtmlEscaped() + QStringLiteral("”</a></div>");
}
}

const QString SearchPage::kWholeBankLink = QStringLiteral("http://qbss/");

void SearchPage::showIndexBuilding(PageView& page, const QString& text)
{
    page.load(ProgramFolder::file(QStringLiteral("ty.html")));
    page.append(QStringLiteral("<div id=\"indexnotice\" style=\"margin:40px 0;text-align:center;color:#00616a;font-size:18px\">"
                               "正在建立试题索引，完成后即显示“")
                + text.toHtmlEscaped()
                + QStringLiteral("”的查找结果。<br><span id=\"indexprogress\" style=\"font-size:14px;color:#5f8487\">"
                                 "题库较大时需要一些时间，其间可以继续练习。</span></div>"));
    page.flush();
}

void SearchPage::showIndexProgress(PageView& page, int done, int total)
{
    const QString line = QStringLiteral("已完成 %1 / %2 道试题，其间可以继续练习。").arg(done).arg(total);
    page.runScript(QStringLiteral("(function(){var e=document.getElementById('indexprogress');if(e)e.textContent=") + PageView::scriptLiteral(line)
                   + QStringLiteral(";})();"));
}

SearchPage::SearchPage(const QSqlDatabase& db, PageView& page, const QString& viewMode)
    : db_(db)
    , page_(page)
    , viewMode_(viewMode)
    , groups_(db, page, [this](const QString& html) { return highlighted(html, needle_); })
{
}

QString SearchPage::chapterPath(int chapterId)
{
    if (paths_.contains(chapterId))
        return paths_.value(chapterId);
    QStringList names;
    for (int id = chapterId, level = 0; id != 0 && level < kLevels; ++level) {
        const auto rows = sql::select(db_, QStringLiteral("select nodename, parentid from tree where id=?"), {id});
        if (rows.isEmpty())
            break;
        names.prepend(sql::text(rows.first(), QStringLiteral("nodename")));
        id = rows.first().value(1).toInt();
    }
    const QString path = names.join(QStringLiteral(" › "));
    paths_.insert(chapterId, path);
    return path;
}

void SearchPage::render(const SearchResult& result)
{
    needle_ = result.text;
    groups_.reset();
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    const QString viewName = ViewMode::collectionName(viewMode_);
    if (result.total == 0) {
        page_.append(noHitLine(result.text));
        if (!viewName.isEmpty())
            page_.append(scopeLine(viewName, result.text));
        page_.flush();
        return;
    }
    page_.append(headingLine(result.total, result.text));
    // Hits come in page order, so the hits of one group stand together.
    for (int first = 0; first < result.hits.size();) {
        const int groupId = result.hits.at(first).groupId;
        QSet<QString> hitIds;
        int next = first;
        for (; next < result.hits.size() && result.hits.at(next).groupId == groupId; ++next)
            hitIds.insert(QString::number(result.hits.at(next).questionId));
        first = next;

        const auto groupRows = sql::select(db_, QStringLiteral("select * from readtext where id=?"), {groupId});
        if (groupRows.isEmpty())
            continue;
        const QSqlRecord& group = groupRows.first();
        const QSqlRecord type = groups_.typeOf(group);
        const int code = sql::integer(type, QStringLiteral("code"));
        QList<QSqlRecord> questions = groupQuestions(db_, sql::text(group, QStringLiteral("id")), viewMode_);
        // A case or matching group is shown with every question of it; other groups
        // with their hits only.
        if (!QuestionType::sharesText(code))
            questions.erase(std::remove_if(questions.begin(), questions.end(),
                                           [&hitIds](const QSqlRecord& q) { return !hitIds.contains(sql::text(q, QStringLiteral("id"))); }),
                            questions.end());
        if (questions.isEmpty())
            continue;
        groups_.append(group, code, sql::text(type, QStringLiteral("title")), questions);
        page_.append(chapterLine(chapterPath(group.value(QStringLiteral("treeid")).toInt())));
    }
    if (result.total > result.hits.size())
        page_.append(moreLine(result.total - result.hits.size()));
    if (!viewName.isEmpty())
        page_.append(scopeLine(viewName, result.text));
    page_.flush();
}

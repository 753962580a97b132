#pragma once
#include "practice/question_groups.h"
#include <QHash>
#include <QSqlDatabase>
#include <QString>

class PageView;
struct SearchResult;

// The page of a search: a heading with the number found, then the groups of the hits
// drawn as on a chapter page (case and matching groups whole), each followed by the
// chapter it comes from, the search text marked wherever it stands; a line for the
// hits left out; or a line that nothing was found. In a collection view a last line
// says where it searched and links to the same search in the whole bank.
class SearchPage {
public:
    // The link of "在全部题库中搜索", a page command.
    static const QString kWholeBankLink;

    SearchPage(const QSqlDatabase& db, PageView& page, const QString& viewMode);

    // Loads the shell and appends the result. Throws on a database error.
    void render(const SearchResult& result);
    // The page on show while the index is being built for a search of the text.
    static void showIndexBuilding(PageView& page, const QString& text);
    // Brings that page's progress line up to date; nothing on another page.
    static void showIndexProgress(PageView& page, int done, int total);

private:
    QString chapterPath(int chapterId);

    QSqlDatabase db_;
    PageView& page_;
    QString viewMode_;
    QString needle_;
    QuestionGroups groups_;
    QHash<int, QString> paths_;
};

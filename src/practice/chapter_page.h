#pragma once
#include "practice/question_groups.h"
#include "store/chapter_parts.h"
#include <QSqlDatabase>
#include <QString>

class PageView;

// Builds the page of one chapter: the page shell, then every group of the chapter
// by question type with its numbered questions, options and answer blocks. A long
// chapter is shown one part at a time, with 上一页/下一页 links between the parts.
class ChapterPage {
public:
    ChapterPage(const QSqlDatabase& db, PageView& page, const QString& viewMode);

    // Loads the shell and appends the given part of the chapter (counted from 0; the
    // last one when there are fewer); returns the chapter's tree.id. A group of a type
    // the program cannot draw is left out with a line that says so. Throws on a database
    // error, showing what was appended so far.
    QString render(int chapterId, int part = 0);
    // After render: the part on show and how many the chapter has.
    int part() const { return part_; }
    int parts() const { return parts_; }

    // The command link of the page's part links: "http://page" + the part counted from 1.
    static QString partLink(int part);
    // The part a command link asks for, counted from 0; -1 when it is no part link.
    static int partOfLink(const QString& url);

private:
    QString appendChapter(int chapterId, int part);
    QString pager(const ChapterParts::Layout& layout) const;

    QSqlDatabase db_;
    PageView& page_;
    QString viewMode_;
    QuestionGroups groups_;
    int part_ = 0;
    int parts_ = 1;
};

#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The wrong-question book or the favourites as a book: grouped by chapter under the
// tree's path, each question numbered with its options (a matching group with its shared
// choices, a case group with its shared stem), and the answers with their explanations
// after each question or all at the end. Needs no widget: the book is page fragments.
namespace QuestionBook {
enum class Collection { Wrong, Favourites };
enum class Answers { AfterEach, AtEnd };

struct Options {
    Collection collection = Collection::Wrong;
    Answers answers = Answers::AfterEach;
    QDate date;
};

// "错题本" or "收藏试题".
QString title(Collection collection);
// The message a candidate gets for an empty collection, as the collection views give it.
QString emptyMessage(Collection collection);
int questionCount(const QSqlDatabase& db, Collection collection);
// The book's blocks in reading order, each one fragment: a block is what a sheet may
// not cut in two unless it is taller than a sheet. Throws on a database error.
QStringList fragments(const QSqlDatabase& db, const Options& options);
}

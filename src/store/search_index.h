#pragma once
#include <QSqlDatabase>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <functional>

// The full-text index of the bank's question texts, in tables of its own in the bank
// file (the bank's own tables are only read). One row per question: search_text, a
// trigram index of its stem, options, explanation and case or matching text;
// search_chars, its single characters and pairs of characters, for texts too short for
// trigrams; search_rows, the question, group, type code and page order (type, chapter,
// group, question) of each row; search_info, the bank revision it was built at
// (BankRevision), so that knowing it current reads no question.
namespace SearchIndex {
// Called while the index is built with the questions done and their number; returns
// at once.
using Progress = std::function<void(int done, int total)>;

// True when the index exists and was built from the bank's present content: its
// revision is the bank's.
bool isCurrent(const QSqlDatabase& db);
// Builds the index afresh beside the one in place, in steps that leave the bank free to
// other writers between them, and puts it in place in one short transaction; on failure
// the bank is as before. Runs on any thread, with a connection of that thread.
void build(const QSqlDatabase& db, const Progress& progress = {});
// Builds the index unless it is current. Returns true when it built.
bool ensureCurrent(const QSqlDatabase& db, const Progress& progress = {});
// True while the rows' numbers follow page order, as a build leaves them; questions
// added since are numbered after all others.
bool ranksInPageOrder(const QSqlDatabase& db);
// Indexes questions just inserted into the bank, inside the caller's open transaction;
// nothing without an index or with one of an earlier layout, which the next search
// builds anew. revisionBefore is the bank's revision when the transaction began, before
// its first write: an index that was current then stays current; one that was behind
// the bank is built again at the next search.
void addQuestions(const QSqlDatabase& db, const QList<int>& questionIds, const QString& revisionBefore);
// How many questions the index holds; 0 without an index.
int questionCount(const QSqlDatabase& db);

// One character of folded text as a token of search_chars.
QString charToken(char32_t c);
// The search_chars text of one question's fields: every character and every pair of
// neighbours within a field, each once; blanks never start or end a search text.
QByteArray charTokens(const QStringList& fields);
// A text of one or two characters as the one search_chars token that stands for it,
// quoted and folded as the index is.
QString charPhrase(const QString& text);
}

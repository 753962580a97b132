#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// Every write of the candidate's marks on the bank's questions and chapters and of the
// answers of an exam: favourites (question.scbt), the wrong-question bank (question.ct),
// the last self-test's wrong answers (question.ct1), the chapter marks derived from them
// (tree.scbt, tree.ct) and the answers on the exam paper (sj.tjda, a matching item's
// question.lx) with the candidate's flags on it (sj.bj). The daily review follows each change of a mark. Ids are the bank's own
// integers or checked ones. Every failure throws KaivoraError.
namespace Marks {
// Flips question.scbt of the question with the (checked) id and then tells confirm
// whether it is now a favourite: a confirmation the candidate sees is always of a mark
// already on disk. False, without a call, when there is no such question.
bool toggleFavourite(const QSqlDatabase& db, const QString& id, const std::function<void(bool favourite)>& confirm);

// The statement that reads the questions carrying the mark column ("scbt" or "ct").
QString markedQuestions(const QString& mark);
// Sets the tree's mark column of the same name on exactly the chapters holding a marked
// question.
void rebuildChapterMarks(const QSqlDatabase& db, const QString& mark);

// Out of the wrong-question bank, and out of the daily review unless favourites. Runs in
// the caller's transaction.
void clearWrong(const QSqlDatabase& db, const QList<int>& ids);
// A chapter page graded: the questions answered wrong are the last self-test's and join
// the wrong-question bank and the daily review. Runs in the grading's transaction.
void keepWrongOfSelfTest(const QSqlDatabase& db, const QStringList& wrongIds);
// Questions answered wrong one at a time join the wrong-question bank and the daily
// review as a self-test's do; the last self-test's own marks (ct1) stay. Runs in the
// caller's transaction.
void keepWrongOfDrill(const QSqlDatabase& db, const QList<int>& wrongIds);
// The candidate does not keep the last self-test's wrong answers in the wrong-question bank.
void dropWrongOfLastSelfTest(const QSqlDatabase& db);
// The questions answered wrong in a mock exam come back in the daily review.
void reviewWrongOfExam(const QSqlDatabase& db, const QList<int>& ids);
// The candidate keeps a mock exam's wrong questions in the wrong-question bank.
void keepWrongOfExam(const QSqlDatabase& db, const QList<int>& ids);

// Marks ("scbt" or "ct") set or cleared as another computer of the candidate's set or
// cleared them, one change per question and mark; the daily review follows as it follows
// the candidate's own. Runs in the caller's transaction.
struct MarkChange {
    int id = 0;
    QString mark;
    bool on = false;
};
void setMarks(const QSqlDatabase& db, const QList<MarkChange>& changes);

// The answer given to one unit of the exam paper.
void keepExamAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer);
// Flags the unit of the exam paper to come back to, or takes the flag off again; returns
// whether it is flagged now (false also when the paper has no such unit).
bool toggleExamFlag(const QSqlDatabase& db, const QString& tid);
// A matching group's answer, with each item's choice kept in its own question row.
void keepMatchingAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer, const QStringList& itemIds,
                        const QStringList& choices);
// The items of the paper's matching groups hold the choices made; they get their exam type
// back before the paper makes way for another.
void restoreMatchingTypes(const QSqlDatabase& db);
}

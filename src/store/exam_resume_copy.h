#pragma once
#include <QByteArray>
#include <QSqlDatabase>

// The unfinished exam as it travels to the candidate's other computers: what sj_resume
// keeps and the paper in sj with its answers and flags, each question named by its
// content key, so that the paper maps onto the other bank's ids. An exam submitted or
// given up travels as no paper.
namespace ExamResumeCopy {
// The bank's unfinished exam as JSON; "{}" when there is none.
QByteArray of(const QSqlDatabase& db);
// Makes the copy the bank's unfinished exam, in the caller's transaction. Returns false
// when a question of its paper is not in this bank: then nothing is left to continue.
bool take(const QSqlDatabase& db, const QByteArray& copy);
}

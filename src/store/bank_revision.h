#pragma once
#include <QSqlDatabase>
#include <QString>

// A count of the changes to what the bank's questions say, kept in the bank by triggers
// on question, opinion, readtext and qtype: every insert, delete and change of a text,
// a group or a type adds one, whichever program writes. What is built from the
// questions (the search index, the exam's candidate lists) records the revision it was
// built at, and is current while the bank's is the same: a constant check, no scan.
// Marks and exam answers are not counted: they change no text.
namespace BankRevision {
// "token:count"; empty when the bank keeps no count (an earlier version, or triggers
// gone), so that nothing built from it is taken for current.
QString of(const QSqlDatabase& db);
// Starts counting, or starts again where the triggers went missing: a new token, so
// that nothing recorded before counts as current. Inside the caller's transaction.
void track(const QSqlDatabase& db);
// True when the table and every trigger are in place.
bool isTracked(const QSqlDatabase& db);
}

#pragma once
#include <QSqlDatabase>
#include <QString>

// A change of the candidate's that the bank's triggers cannot see, recorded to go to the
// candidate's other computers with the rest (tb_event), stamped by the same clock. Runs in
// the caller's transaction, so that the change and its record stand or fall together.
namespace SyncLog {
void append(const QSqlDatabase& db, const QString& kind, const QString& body);
// While set, what is written comes from another computer and is not recorded again.
void setApplying(const QSqlDatabase& db, bool applying);
bool applying(const QSqlDatabase& db);
}

#pragma once
#include "review/fsrs.h"
#include "sync/sync_event.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Changes made on the candidate's other computers, taken into the bank: a mark goes to
// its latest change, every rating and every record is kept once, and a rated question's
// review schedule is computed again from all its ratings in time order.
namespace RemoteChanges {
// How far each other computer's changes have been taken in.
QHash<QString, qint64> cursors(const QSqlDatabase& db);
// Takes in one computer's changes in one transaction, with its cursor: a kill leaves
// either all of them or none.
void apply(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QString& device, const QList<SyncEvent>& events);
}

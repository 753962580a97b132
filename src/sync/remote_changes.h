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
// Takes in one computer's changes with its cursor: a kill leaves each transaction's
// changes all in or all out, and an import taken in twice writes nothing the second time.
// Every question of the bank has its key (QuestionKey::fillMissing) before.
void apply(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QString& device, const QList<SyncEvent>& events);
// Changes that waited for their question, taken in once an import brought it.
void takeWaiting(const QSqlDatabase& db, const fsrs::Scheduler& scheduler);
}

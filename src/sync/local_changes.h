#pragma once
#include "sync/sync_event.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The changes this computer made, as the bank recorded them (tb_event), and how far they
// have gone to the server. The computer's id is kept in the bank; a copy of the bank
// that reached another computer, or an older backup restored, is found out by the server
// holding more of its id's changes than the bank has sent, and goes on under a new id.
namespace LocalChanges {
QString device(const QSqlDatabase& db);
// The changes after what was sent, as the server stores them, at most limit of them.
// A change of a question the bank no longer holds goes as nothing (an empty kind).
QList<SyncEvent> unsent(const QSqlDatabase& db, int limit);
qint64 sentThrough(const QSqlDatabase& db);
// Whether the bank holds changes not yet sent that should go soon: all but those of the
// unfinished exam. One read of two keys.
bool hasUnsent(const QSqlDatabase& db);
void markSent(const QSqlDatabase& db, qint64 seq);
// This bank goes on under a new id; the changes of the old id after what this bank sent
// are another computer's, to be taken in like any other's.
void startNewDevice(const QSqlDatabase& db);
}

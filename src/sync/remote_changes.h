#pragma once
#include "review/fsrs.h"
#include "sync/sync_event.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// Changes made on the candidate's other computers, taken into the bank: a mark goes to
// its latest change, every rating and every record is kept once, and a rated question's
// review schedule is computed again from all its ratings in time order. A change is
// known by the computer that made it and its number there (the computer's cursor, or its
// place in tb_pending): one taken in already is never taken in again, and two changes
// that only look alike are both kept.
namespace RemoteChanges {
// How far each other computer's changes have been taken in.
QHash<QString, qint64> cursors(const QSqlDatabase& db);

// Takes in the changes of one sync, with its statements prepared once for all of them.
// Every question of the bank has its key (QuestionKey::fillMissing) before.
class Intake {
public:
    Intake(const QSqlDatabase& db, const fsrs::Scheduler& scheduler);
    ~Intake();
    Intake(const Intake&) = delete;
    Intake& operator=(const Intake&) = delete;

    // Takes in one computer's changes, in its order, with its cursor: a kill leaves each
    // transaction's changes all in or all out, and an import taken in twice writes
    // nothing the second time.
    void apply(const QString& device, const QList<SyncEvent>& events);
    // Changes that waited for their question, taken in once an import brought it (this
    // computer's own too: the caller keys the bank's questions before).
    void takeWaiting();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};
}

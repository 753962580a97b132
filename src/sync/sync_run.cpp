#include "sync/sync_run.h"
#include "store/question_key.h"
#include "store/sql.h"
#include "sync/local_changes.h"
#include "sync/remote_changes.h"
#include "sync/sync_server.h"

namespace {
constexpr int kUploadBatch = 500;
constexpr int kDownloadBatch = 1000;

qint64 localClock(const QSqlDatabase& bank, qint64 seq)
{
    const auto rows = sql::select(bank, QStringLiteral("select hlc from tb_event where seq = ?"), {seq});
    return rows.isEmpty() ? -1 : rows.first().value(0).toLongLong();
}

// The server holds more of this id than the bank says it sent: either the last upload
// was stored and the bank did not hear it (the changes are this bank's own, clock for
// clock), or the bank is a copy that another computer went on with.
void reconcile(const QSqlDatabase& bank, SyncServer& server, qint64 held)
{
    if (server.clockOf(LocalChanges::device(bank), held) == localClock(bank, held))
        LocalChanges::markSent(bank, held);
    else
        LocalChanges::startNewDevice(bank);
}

int upload(const QSqlDatabase& bank, SyncServer& server)
{
    int sent = 0;
    for (;;) {
        const QList<SyncEvent> events = LocalChanges::unsent(bank, kUploadBatch);
        const qint64 through = LocalChanges::sentThrough(bank);
        const qint64 held = server.upload(LocalChanges::device(bank), events, through);
        if (held > through) {
            reconcile(bank, server, held);
            continue;
        }
        if (events.isEmpty())
            return sent;
        LocalChanges::markSent(bank, events.last().seq);
        sent += events.size();
        if (events.size() < kUploadBatch || !LocalChanges::hasUnsent(bank))
            return sent;
    }
}

int download(const QSqlDatabase& bank, SyncServer& server, const fsrs::Scheduler& scheduler)
{
    int taken = 0;
    const QHash<QString, qint64> cursors = RemoteChanges::cursors(bank);
    const QHash<QString, qint64> devices = server.devices(LocalChanges::device(bank));
    // Changes are matched to questions by key: every question has one before any is taken in.
    QuestionKey::fillMissing(bank);
    RemoteChanges::Intake intake(bank, scheduler);
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        qint64 after = cursors.value(it.key(), 0);
        while (after < it.value()) {
            const QList<SyncEvent> events = server.download(it.key(), after, kDownloadBatch);
            if (events.isEmpty())
                break;
            intake.apply(it.key(), events);
            after = events.last().seq;
            taken += events.size();
        }
    }
    intake.takeWaiting();
    return taken;
}
}

namespace SyncRun {
Outcome run(const QSqlDatabase& bank, SyncServer& server, const fsrs::Scheduler& scheduler)
{
    server.open();
    Outcome outcome;
    outcome.teacher = server.isTeacher();
    outcome.sent = upload(bank, server);
    outcome.taken = download(bank, server, scheduler);
    return outcome;
}
}

#pragma once
#include "review/fsrs.h"
#include <QSqlDatabase>

class SyncServer;

// One sync of the bank with the server: this computer's changes go up, the other
// computers' come down and are taken in. Throws KaivoraError with the reason; what was
// done before a failure stays done on both sides, and the next sync goes on from there.
namespace SyncRun {
struct Outcome {
    int sent = 0;
    int taken = 0;
    bool teacher = false;
};
Outcome run(const QSqlDatabase& bank, SyncServer& server, const fsrs::Scheduler& scheduler);
}

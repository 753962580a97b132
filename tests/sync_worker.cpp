// sync_worker BANK PORT ACCOUNT PASSWORD: syncs the bank with the test's sync server on
// 127.0.0.1:PORT again and again, as the program's sync job does, printing "synced SENT
// TAKEN" after each, so that a test can kill it at any moment of a sync.
#include "review/fsrs.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "sync/sync_run.h"
#include "sync/sync_server.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    // The folder above the bank's Data folder is the data folder, as the program's would be.
    QDir folder = QFileInfo(args.at(1)).absoluteDir();
    folder.cdUp();
    DataFolder::use(folder.path());
    SyncServer::Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = args.at(2).toInt();
    settings.database = QStringLiteral("vazevad");
    settings.account = args.at(3);
    try {
        BankConnection bank(QStringLiteral("sync_worker"));
        const fsrs::Scheduler scheduler;
        for (;;) {
            SyncServer server(settings, args.at(4));
            const SyncRun::Outcome outcome = SyncRun::run(bank.open(), server, scheduler);
            std::printf("synced %d %d\n", outcome.sent, outcome.taken);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sync_worker: %s\n", e.what());
        return 1;
    }
}

// restore_worker BANK FILE: restores FILE into BANK, as the restore window does, in a
// process of its own, so that a test can kill it halfway.
// restore_worker --read BANK: another program that opens the bank, reads and closes it,
// over and over until it is killed.
#include "store/sqlite_connection.h"
#include "support/bank_backup.h"
#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>

namespace {
int readForever(const QString& bank)
{
    std::printf("reading\n");
    std::fflush(stdout);
    for (;;) {
        try {
            const sqlite::Connection connection(bank, SQLITE_OPEN_READWRITE);
            connection.column(QStringLiteral("select count(*) from question where scbt='1'"));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    if (QLatin1String(argv[1]) == QLatin1String("--read"))
        return readForever(QString::fromLocal8Bit(argv[2]));
    std::printf("restoring\n");
    std::fflush(stdout);
    try {
        BankBackup::restore(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("done\n");
    return 0;
}

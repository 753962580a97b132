// A program of its own on a bank, so that a test can kill it at any moment:
//   bank_worker mark BANK ID...  toggles the favourites of the questions in turn through
//                                the program's store, printing "try ID" before each and
//                                "confirmed ID 1|0" once the candidate would see it;
//   bank_worker hold BANK        claims the bank as the program does at start-up, prints
//                                "claimed", "handed over" or "busy", and while it holds
//                                the bank prints "raise" at every later start's request.
#include "platform/single_program.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "store/marks.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int mark(const QStringList& ids)
{
    BankConnection bank(QStringLiteral("bank_worker"));
    for (int round = 0;; ++round) {
        const QString& id = ids.at(round % ids.size());
        say(QStringLiteral("try ") + id);
        // Each mark on a connection opened afresh, as the practice window's command does.
        Marks::toggleFavourite(bank.reopen(), id, [&id](bool favourite) {
            say(QStringLiteral("confirmed %1 %2").arg(id).arg(favourite ? 1 : 0));
        });
    }
}

int hold(QCoreApplication& app, const QString& bankPath)
{
    SingleProgram single(bankPath);
    switch (single.claimOrHandOver()) {
    case SingleProgram::Outcome::HandedOver:
        say(QStringLiteral("handed over"));
        return 0;
    case SingleProgram::Outcome::Busy:
        say(QStringLiteral("busy"));
        return 4;
    case SingleProgram::Outcome::Claimed:
        break;
    }
    say(QStringLiteral("claimed"));
    QObject::connect(&single, &SingleProgram::raiseRequested, [] { say(QStringLiteral("raise")); });
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QFileInfo bank(args.at(2));
    // The folder above the bank's Data folder is the data folder, as the program's would be.
    QDir folder = bank.absoluteDir();
    folder.cdUp();
    DataFolder::use(folder.path());
    try {
        if (args.at(1) == QLatin1String("mark") && args.size() > 3)
            return mark(args.mid(3));
        if (args.at(1) == QLatin1String("hold"))
            return hold(app, bank.absoluteFilePath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 2;
}

// Writes the large synthetic bank: gen_bank [--questions-per-chapter N] OUT.db
#include "store/bank_version.h"
#include "store/sql_script.h"
#include "synthetic_bank.h"
#include "tool_usage.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <cstdio>

namespace {
constexpr char kUsage[] =
    "usage: gen_bank [--questions-per-chapter N] OUT.db\n"
    "Writes the synthetic bank of the benchmarks (520 chapters) to OUT.db, which must not\n"
    "exist yet. --questions-per-chapter N sets the questions of each chapter but the first\n"
    "(384 gives about 200,000).\n";
}

int main(int argc, char* argv[])
{
    // The one option this tool takes is let through before QCoreApplication is made.
    if (const int status = ToolUsage::check(argc, argv, kUsage, {"--questions-per-chapter="}); status >= 0)
        return status;
    QCoreApplication app(argc, argv);
    // The default questionsPerChapter is what the help text shows.
    SyntheticBank bank;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the synthetic bank of the benchmarks (520 chapters)."));
    parser.addHelpOption();
    const QCommandLineOption perChapter(QStringLiteral("questions-per-chapter"),
                                        QStringLiteral("Questions in each chapter but the first (default %1; 384 gives about 200,000).")
                                            .arg(bank.questionsPerChapter),
                                        QStringLiteral("N"));
    parser.addOption(perChapter);
    parser.addPositionalArgument(QStringLiteral("OUT.db"), QStringLiteral("The bank to write; must not exist yet."));
    // process answers --help itself and ends the program on an unknown option.
    parser.process(app);
    // showHelp prints the help and exits with status 2; it does not return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    if (parser.isSet(perChapter)) {
        bool ok = false;
        bank.questionsPerChapter = parser.value(perChapter).toInt(&ok);
        // "0", "-5" or "ten" are refused with status 2, the same as other argument errors.
        if (!ok || bank.questionsPerChapter < 1) {
            std::fprintf(stderr, "gen_bank: --questions-per-chapter takes a number above 0\n");
            return 2;
        }
    }
    const QString out = parser.positionalArguments().at(0);
    // A bank that exists may be a candidate's: it is never overwritten.
    if (QFile::exists(out)) {
        std::fprintf(stderr, "gen_bank: %s exists already\n", qPrintable(out));
        return 2;
    }
    int status = 0;
    {
        // A named connection, removed after the braces have destroyed db.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen_bank"));
        db.setDatabaseName(out);
        try {
            if (!db.open())
                throw std::runtime_error("cannot create output");
            BankVersion::create(db);
            // generate returns the id of the chapter that is reported as holding 300 questions.
            const int big = bank.generate(db);
            std::printf("gen_bank: %s written, 300-question chapter id %d\n", qPrintable(out), big);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gen_bank: %s\n", e.what());
            // Status 1 marks a failure while writing, apart from 2 for bad arguments or an
            // existing file.
            status = 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gen_bank"));
    return status;
}

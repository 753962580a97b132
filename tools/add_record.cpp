// Appends a generated study record to a bank that exists: add_record BANK.db EXAMS SELFTESTS
// For trying the record window and for screenshots; never run it on a candidate's bank.
#include "synthetic_record.h"
#include "tool_usage.h"
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <cstdio>

namespace {
// Printed both for a wrong argument count and for bad numbers or a missing bank; the same text
// serves as the help that ToolUsage::check may print.
constexpr char kUsage[] =
    "usage: add_record BANK.db EXAMS SELFTESTS\n"
    "Adds EXAMS generated mock exams and SELFTESTS graded chapter pages to the study\n"
    "record of BANK.db, which must exist. Never run it on a candidate's bank.\n";
}

int main(int argc, char* argv[])
{
    // A status of zero or more means the arguments were already answered or refused, and the tool
    // ends with that status; below zero it goes on.
    if (const int status = ToolUsage::check(argc, argv, kUsage); status >= 0)
        return status;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool examsOk = false, testsOk = false;
    SyntheticRecord record;
    // With any other argument count both flags stay false, so the usage below is printed; toInt
    // also leaves a flag false for text such as "3x".
    if (args.size() == 4) {
        record.exams = args.at(2).toInt(&examsOk);
        record.selfTests = args.at(3).toInt(&testsOk);
    }
    // Checking for the file first means this tool never creates a new bank.
    if (!examsOk || !testsOk || !QFile::exists(args.value(1))) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    record.until = QDateTime::currentDateTime();
    int status = 0;
    {
        // A named connection of its own; the braces end db before removeDatabase, so the
        // connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("add_record"));
        db.setDatabaseName(args.at(1));
        try {
            if (!db.open())
                throw std::runtime_error("cannot open the bank");
            record.generate(db);
            std::printf("add_record: %d exams and %d self-tests added to %s\n", record.exams, record.selfTests, qPrintable(args.at(1)));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "add_record: %s\n", e.what());
            // Status 1 marks a failure with the bank itself, apart from 2 for bad arguments.
            status = 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("add_record"));
    return status;
}

// Builds a question bank file from SQL sources: make_bank [--replace] OUT.db FILE.sql...
// An existing bank holds a candidate's marks and is left as it is, unless --replace.
#include "store/search_index.h"
#include "store/bank_version.h"
#include "store/sql_script.h"
#include "tool_usage.h"
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <cstdio>

namespace {
constexpr char kUsage[] =
    "usage: make_bank [--replace] OUT.db FILE.sql...\n"
    "Builds a question bank from SQL sources. An existing OUT.db holds a candidate's\n"
    "marks and is left as it is, unless --replace is given.\n";
}

int main(int argc, char* argv[])
{
    // A status of 0 or more from ToolUsage::check is returned at once; only a negative one lets
    // the build go on.
    if (const int status = ToolUsage::check(argc, argv, kUsage, {"--replace"}); status >= 0)
        return status;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // The flag counts only as the first argument; anywhere else it would be read as a file name.
    const bool replace = args.size() > 1 && args.at(1) == QLatin1String("--replace");
    if (replace)
        args.removeAt(1);
    // Besides the program name, OUT.db and at least one SQL file must remain once the flag is
    // dropped.
    if (args.size() < 3) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QString out = args.at(1);
    // An existing bank is kept and the run still exits 0, so the candidate's marks survive a
    // rerun.
    if (!replace && QFile::exists(out))
        return 0;
    // The bank is built under OUT.db.part and renamed only on success, so a failed run never
    // leaves a half-built OUT.db; a leftover part file is deleted first so each build starts
    // empty.
    const QString partial = out + QStringLiteral(".part");
    QFile::remove(partial);
    int status = 0;
    {
        // The named connection lives inside this block so that db is destroyed before
        // removeDatabase drops it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make_bank"));
        db.setDatabaseName(partial);
        try {
            if (!db.open())
                throw std::runtime_error("cannot create " + partial.toStdString());
            BankVersion::create(db);
            // Sources run in command-line order into one database; the first failing file stops
            // the build, with its name put before the error.
            for (int i = 2; i < args.size(); ++i) {
                QFile source(args.at(i));
                if (!source.open(QIODevice::ReadOnly))
                    throw std::runtime_error("cannot read " + args.at(i).toStdString());
                try {
                    sql::runScript(db, QString::fromUtf8(source.readAll()));
                } catch (const std::exception& e) {
                    throw std::runtime_error(args.at(i).toStdString() + ": " + e.what());
                }
            }
            // A new bank comes with its question search index.
            SearchIndex::build(db);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make_bank: %s\n", e.what());
            status = 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make_bank"));
    if (status == 0) {
        // QFile::rename does not replace an existing file, so the old bank is removed first.
        QFile::remove(out);
        if (!QFile::rename(partial, out)) {
            std::fprintf(stderr, "make_bank: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return status;
}

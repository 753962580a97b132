#pragma once
#include "platform/page_view.h"
#include "store/bank_version.h"
#include "store/sql_script.h"
#include "synthetic_bank.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

// Shared by the benchmarks: medians, timed runs and page work, and the page on show saved as one static document.
namespace bench {
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One run of work, in milliseconds.
inline double timed(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Times one piece of page work, ending when the page has laid itself out.
inline double timed(PageView& page, const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    page.evaluate(QStringLiteral("document.body.scrollHeight"));
    return clock.nsecsElapsed() / 1e6;
}

// Writes the page's final HTML to path; false when the file cannot be written.
inline bool saveStatic(PageView& page, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(("<!DOCTYPE html>\n" + page.evaluate(QStringLiteral("document.documentElement.outerHTML")).toString()).toUtf8());
    return true;
}

// The synthetic bank of about the given number of questions, brought up to date, generated
// once into the build folder and kept there: a million questions take a while. Callers
// copy it; the file itself is only read.
inline QString largeBank(int questions)
{
    const QString folder = QStringLiteral(KAIVORA_BENCH_BANKS);
    const QString path = folder + QStringLiteral("/synthetic-%1.db").arg(questions);
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    const QString name = QUuid::createUuid().toString();
    QElapsedTimer clock;
    clock.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(partial);
        if (!db.open())
            throw std::runtime_error("cannot create the large bank");
        sql::createSchema(db);
        SyntheticBank bank;
        // 519 chapters of this many and the 300 of the first.
        bank.questionsPerChapter = (questions - bank.bigChapterQuestions + 518) / 519;
        bank.generate(db);
        BankVersion::bringUpToDate(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot keep the large bank");
    std::printf("generated %s in %.0f ms\n", qPrintable(path), clock.nsecsElapsed() / 1e6);
    return path;
}

// Puts a copy of a bank file in place of the bank at target, which no connection holds.
inline void placeCopy(const QString& source, const QString& target)
{
    QFile::remove(target);
    for (const QString& side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(target + side);
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy the large bank");
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// Loads a saved page and waits until it is ready.
inline void loadStatic(PageView& page, const QString& path)
{
    page.load(path);
    page.waitReady();
}
}

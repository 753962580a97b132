#pragma once
#include "platform/page_view.h"
#include "platform/web_page_view.h"
#include <QCoreApplication>
#include "store/bank_version.h"
#include "store/sql_script.h"
#include "synthetic_bank.h"
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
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

// A plain engine view in a shown window of a fixed size: the engine with nothing of the
// program around it.
struct BareView {
    BareView()
    {
        window.resize(1000, 700);
        view.resize(1000, 700);
        window.show();
    }

    // Shows html as one document (setHtml; from a file beside base when too long for
    // it) and waits until it has laid itself out.
    void showHtml(const QString& html, const QString& folder)
    {
        const QUrl base = QUrl::fromLocalFile(folder + QStringLiteral("/"));
        // setHtml takes at most 2 MB.
        if (html.toUtf8().size() < 2000000) {
            view.setHtml(html, base);
        } else {
            const QString path = folder + QStringLiteral("/bare.html");
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(html.toUtf8());
            file.close();
            view.load(QUrl::fromLocalFile(path));
        }
        waitFor(&QWebEnginePage::loadFinished);
        run(QStringLiteral("document.body.scrollHeight"));
    }

    // Loads a file and waits until its text is painted.
    void showPainted(const QString& path)
    {
        view.load(QUrl::fromLocalFile(path));
        waitFor(&QWebEnginePage::loadFinished);
        const QString title = QStringLiteral("bare-shown-%1").arg(++shown_);
        view.page()->runJavaScript(WebPageView::shownScript(title));
        QEventLoop loop;
        QObject::connect(view.page(), &QWebEnginePage::titleChanged, &loop, [&](const QString& t) {
            if (t == title)
                loop.quit();
        });
        loop.exec();
    }

    void run(const QString& script)
    {
        QEventLoop loop;
        view.page()->runJavaScript(script, [&](const QVariant&) { loop.quit(); });
        loop.exec();
    }

    template <typename Signal>
    void waitFor(Signal signal)
    {
        QEventLoop loop;
        QObject::connect(view.page(), signal, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QWidget window;
    QWebEngineView view{&window};
    int shown_ = 0;
};

// The proportional set size of a process in KiB, from /proc/<pid>/smaps_rollup; 0 when gone.
inline qint64 pssKiB(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The web engine's renderer processes started by this process: forked by the engine's
// zygotes (the process's own children), they keep the zygote's command line.
inline QList<qint64> rendererPids()
{
    const qint64 self = getpid();
    const auto parentOf = [](qint64 pid) -> qint64 {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("PPid:"))
                return line.mid(5).trimmed().toLongLong();
        return 0;
    };
    QList<qint64> pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray command = cmdline.readAll();
        const bool renderer = command.contains("--type=renderer") || (command.contains("--type=zygote") && parentOf(pid) != self);
        if (!renderer)
            continue;
        for (qint64 up = parentOf(pid); up > 1; up = parentOf(up))
            if (up == self) {
                pids << pid;
                break;
            }
    }
    return pids;
}

// Sum of the PSS of this process's renderers, in KiB.
inline qint64 rendererPssKiB()
{
    qint64 sum = 0;
    for (const qint64 pid : rendererPids())
        sum += pssKiB(pid);
    return sum;
}

// Lets the event loop run for a while: the engine frees memory of pages gone in its own time.
inline void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        usleep(20000);
    }
}
}

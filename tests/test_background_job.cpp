// The background job: progress and the end arrive on the owner's thread, one end per
// run, a cancel stops the work, and a job that goes does not wait without bound.
#include "platform/background_job.h"
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

class BackgroundJobTest : public QObject {
    Q_OBJECT
private slots:
    void endsOnce_data();
    void endsOnce();
    void progressArrivesOnTheOwnersThread();
    void cancelStopsTheWork();
    void goingJobWaitsOnlyItsBound();
};

void BackgroundJobTest::endsOnce_data()
{
    QTest::addColumn<bool>("cancelFirst");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QString>("end");
    QTest::newRow("work done") << false << false << "finished";
    QTest::newRow("work failed") << false << true << "failed";
    QTest::newRow("work stopped for a cancel") << true << true << "cancelled";
    // A cancel that comes too late does not hide work that was done.
    QTest::newRow("work done despite a cancel") << true << false << "finished";
}

void BackgroundJobTest::endsOnce()
{
    QFETCH(bool, cancelFirst);
    QFETCH(bool, throws);
    QFETCH(QString, end);
    BackgroundJob job;
    QSignalSpy finished(&job, &BackgroundJob::finished);
    QSignalSpy failed(&job, &BackgroundJob::failed);
    QSignalSpy cancelled(&job, &BackgroundJob::cancelled);
    QSemaphore go;
    QVERIFY(job.start([&go, throws](const BackgroundJob::Control&) {
        go.acquire();
        if (throws)
            throw std::runtime_error("磁盘已满");
    }));
    QVERIFY(job.running());
    if (cancelFirst)
        job.cancel();
    go.release();
    QTRY_VERIFY(!job.running());
    QCOMPARE(finished.size() + failed.size() + cancelled.size(), 1);
    const QString seen = !finished.isEmpty() ? "finished" : !failed.isEmpty() ? "failed" : "cancelled";
    QCOMPARE(seen, end);
    if (end == "failed")
        QCOMPARE(failed.first().first().toString(), QStringLiteral("磁盘已满"));
}

void BackgroundJobTest::progressArrivesOnTheOwnersThread()
{
    BackgroundJob job;
    QList<QPair<int, int>> seen;
    QList<QThread*> threads;
    connect(&job, &BackgroundJob::progressed, this, [&](int done, int total) {
        seen.append({done, total});
        threads.append(QThread::currentThread());
    });
    QThread* worker = nullptr;
    job.start([&worker](const BackgroundJob::Control& control) {
        worker = QThread::currentThread();
        for (int done = 1; done <= 3; ++done)
            control.progress(done, 3);
    });
    QSignalSpy finished(&job, &BackgroundJob::finished);
    QVERIFY(finished.wait());
    QCOMPARE(seen, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    QVERIFY(worker && worker != QThread::currentThread());
    for (QThread* thread : threads)
        QCOMPARE(thread, QThread::currentThread());
    // A finished job takes the next work.
    QVERIFY(job.start([](const BackgroundJob::Control&) {}));
    QVERIFY(finished.wait());
}

void BackgroundJobTest::cancelStopsTheWork()
{
    BackgroundJob job;
    QSignalSpy cancelled(&job, &BackgroundJob::cancelled);
    QSemaphore started;
    std::atomic_int rounds{0};
    job.start([&](const BackgroundJob::Control& control) {
        started.release();
        for (;;) {
            control.stopIfCancelled();
            ++rounds;
            QThread::msleep(1);
        }
    });
    started.acquire();
    // A second start while it runs is refused.
    QVERIFY(!job.start([](const BackgroundJob::Control&) {}));
    job.cancel();
    QVERIFY(cancelled.wait());
    const int stoppedAt = rounds;
    QTest::qWait(20);
    QCOMPARE(int(rounds), stoppedAt);
}

void BackgroundJobTest::goingJobWaitsOnlyItsBound()
{
    QSemaphore release;
    std::atomic_bool sawCancel{false};
    std::atomic_bool ended{false};
    auto* job = new BackgroundJob(nullptr, 50);
    job->start([&](const BackgroundJob::Control& control) {
        release.acquire();
        sawCancel = control.cancelRequested();
        control.progress(1, 1);
        ended = true;
    });
    delete job;
    // The work still hangs: the job went without it.
    QVERIFY(!ended);
    release.release();
    QTRY_VERIFY(ended);
    QVERIFY(sawCancel);
    // Its late report finds no job and is dropped.
    QTest::qWait(20);
}

QTEST_GUILESS_MAIN(BackgroundJobTest)
#include "test_background_job.moc"

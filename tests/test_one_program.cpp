// One program per bank: a later start on the same bank brings the first to the front and
// ends; a lock left by a killed program does not stop the next start.
#include "platform/single_program.h"
#include "support/test_folder.h"
#include <QTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

class OneProgramTest : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsOverToTheFirst();
    void laterStartInThisProgramHandsOver();
    void lockOfAKilledProgramIsTakenOver();
    void otherBanksAreNotHeld();
};

namespace {
QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1);
}

// A program of its own holding the bank until killed.
struct Holder {
    QProcess process;
    explicit Holder(const QString& bankPath)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(BANK_WORKER, {"hold", bankPath});
    }
    ~Holder()
    {
        process.kill();
        process.waitForFinished();
    }
    bool said(const QByteArray& line)
    {
        QElapsedTimer waited;
        waited.start();
        QByteArray out;
        while (waited.elapsed() < 10000) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
            if (out.split('\n').contains(line))
                return true;
        }
        return false;
    }
};
}

void OneProgramTest::laterStartHandsOverToTheFirst()
{
    TestFolder folder(bank());
    SingleProgram first(folder.bankPath());
    QCOMPARE(first.claimOrHandOver(), SingleProgram::Outcome::Claimed);
    QSignalSpy raised(&first, &SingleProgram::raiseRequested);
    QProcess second;
    second.start(BANK_WORKER, {"hold", folder.bankPath()});
    // The first keeps serving while the second asks.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray("handed over\n"));
    QCOMPARE(raised.size(), 1);
}

void OneProgramTest::laterStartInThisProgramHandsOver()
{
    TestFolder folder(bank());
    Holder first(folder.bankPath());
    QVERIFY(first.said("claimed"));
    SingleProgram second(folder.bankPath());
    QCOMPARE(second.claimOrHandOver(), SingleProgram::Outcome::HandedOver);
    QVERIFY(first.said("raise"));
    QCOMPARE(first.process.state(), QProcess::Running);
}

void OneProgramTest::lockOfAKilledProgramIsTakenOver()
{
    TestFolder folder(bank());
    {
        Holder killed(folder.bankPath());
        QVERIFY(killed.said("claimed"));
    }
    // The lock file and the socket of the killed program are still there.
    QVERIFY(QFile::exists(folder.bankPath() + ".lock"));
    QElapsedTimer took;
    took.start();
    SingleProgram next(folder.bankPath());
    QCOMPARE(next.claimOrHandOver(), SingleProgram::Outcome::Claimed);
    // Taken at once, not after waiting for an answer that never comes.
    QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
    // And it serves later starts itself.
    QSignalSpy raised(&next, &SingleProgram::raiseRequested);
    QProcess later;
    later.start(BANK_WORKER, {"hold", folder.bankPath()});
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 10000);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(raised.size(), 1);
}

void OneProgramTest::otherBanksAreNotHeld()
{
    TestFolder one(bank());
    const QString first = one.bankPath();
    TestFolder other(bank());
    Holder holder(first);
    QVERIFY(holder.said("claimed"));
    SingleProgram mine(other.bankPath());
    QCOMPARE(mine.claimOrHandOver(), SingleProgram::Outcome::Claimed);
    QVERIFY(SingleProgram::serverName(first) != SingleProgram::serverName(other.bankPath()));
}

QTEST_GUILESS_MAIN(OneProgramTest)
#include "test_one_program.moc"

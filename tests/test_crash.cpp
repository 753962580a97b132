// A program killed at any moment loses no mark the candidate saw confirmed, and leaves a
// sound bank: a worker marks favourites through the program's store in a loop and is
// killed at random points, again and again on the same bank.
#include "store/bank_connection.h"
#include "support/test_folder.h"
#include <QTest>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QHash>

class CrashTest : public QObject {
    Q_OBJECT
private slots:
    void bankIsInWriteAheadLogWithFullSync();
    void killedWhileMarkingLosesNothingConfirmed();
};

namespace {
constexpr int kQuestions = 12;
constexpr int kKills = 30;

QString bank()
{
    using namespace fixture;
    QString sql = types() + node(1, "根", 0, 1) + node(2, "章", 1, 3) + group(1, 2, 3);
    for (int id = 1; id <= kQuestions; ++id)
        sql += question(id, 1, QStringLiteral("题%1").arg(id), "A", QString(), id % 3 == 0 ? "1" : "");
    return sql;
}

QHash<QString, bool> favourites(QSqlDatabase db)
{
    QHash<QString, bool> marks;
    QSqlQuery query(db);
    query.exec("select id, scbt from question");
    while (query.next())
        marks.insert(query.value(0).toString(), query.value(1).toString() == "1");
    return marks;
}
}

void CrashTest::bankIsInWriteAheadLogWithFullSync()
{
    TestFolder folder(bank());
    BankConnection connection("crash");
    QSqlQuery query(connection.open());
    QVERIFY(query.exec("PRAGMA journal_mode") && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    // FULL is 2: the log is synced at every commit.
    QVERIFY(query.exec("PRAGMA synchronous") && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

void CrashTest::killedWhileMarkingLosesNothingConfirmed()
{
    TestFolder folder(bank());
    QHash<QString, bool> expected = favourites(folder.db());
    folder.db().close();
    QStringList ids;
    for (int id = 1; id <= kQuestions; ++id)
        ids << QString::number(id);
    int confirmedInAll = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(BANK_WORKER, QStringList{"mark", folder.bankPath()} + ids);
        QVERIFY(worker.waitForStarted());
        // Killed at once or after some dozens of marks, anywhere inside a mark.
        QTest::qWait(QRandomGenerator::global()->bounded(20, 500));
        worker.kill();
        QVERIFY(worker.waitForFinished());
        QCOMPARE(worker.exitStatus(), QProcess::CrashExit);

        QString inFlight;
        for (const QByteArray& line : worker.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.first() == "try") {
                inFlight = QString::fromLatin1(words.at(1));
            } else if (words.first() == "confirmed") {
                expected[QString::fromLatin1(words.at(1))] = words.at(2) == "1";
                inFlight.clear();
                ++confirmedInAll;
            }
        }
        {
            QSqlQuery check(folder.db());
            QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
            QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        }
        const QHash<QString, bool> found = favourites(folder.db());
        for (auto mark = expected.begin(); mark != expected.end(); ++mark) {
            // The mark under way when the kill came may or may not have been written.
            if (mark.key() == inFlight)
                mark.value() = found.value(mark.key());
            QVERIFY2(found.value(mark.key()) == mark.value(),
                     qPrintable(QString("kill %1: question %2 lost its confirmed mark").arg(kill).arg(mark.key())));
        }
        folder.db().close();
    }
    qInfo("%d marks confirmed over %d kills", confirmedInAll, kKills);
    // The kills came in the middle of the marking, not before it began.
    QVERIFY(confirmedInAll > kKills);
}

QTEST_GUILESS_MAIN(CrashTest)
#include "test_crash.moc"

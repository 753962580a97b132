// A syncing program killed (kill -9) at random moments, again and again, against a real
// PostgreSQL server: the server holds each change once, nothing stays unsent, and the
// other computers take each change in once. The random delays come from a seed printed
// at the start; SYNC_KILL_SEED repeats a run.
#include "review/fsrs.h"
#include "review/review_step.h"
#include "store/bank_version.h"
#include "store/marks.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "store/study_record.h"
#include "support/postgres_server.h"
#include "support/test_folder.h"
#include "sync/local_changes.h"
#include "sync/sync_run.h"
#include "sync/sync_server.h"
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace {
using namespace fixture;
constexpr int kQuestions = 12;
constexpr int kTries = 20;
constexpr int kLongestDelayMs = 300;

// The same questions in every bank, under other ids in each, as imported questions are.
QString bank(int offset)
{
    QString sql = types() + node(1, "根", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3) + group(offset + 1, 3, 3);
    for (int k = 0; k < kQuestions; ++k)
        sql += question(offset + 10 + k, offset + 1, QStringLiteral("第%1题的题干").arg(k)) + options(offset + 100 + 10 * k, offset + 10 + k, 5);
    return sql;
}

struct Computer : TestFolder {
    explicit Computer(int offset)
        : TestFolder(bank(offset))
        , offset(offset)
    {
        BankVersion::bringUpToDate(db());
    }
    const int offset;
};

class SyncKillTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PostgresServer> server_;
    QString password_;
    const fsrs::Scheduler scheduler_;
    std::unique_ptr<QRandomGenerator> random_;
    // Each rating and exam at a moment of its own, a minute apart.
    QDateTime moment_ = QDateTime::currentDateTime().addDays(-20);
    int ratings_ = 0;
    int exams_ = 0;

    void sync(Computer& computer)
    {
        SyncServer::Settings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server_->port();
        s.database = QStringLiteral("vazevad");
        s.account = QStringLiteral("lin");
        SyncServer server(s, password_);
        SyncRun::run(computer.db(), server, scheduler_);
    }

    QDateTime nextMoment()
    {
        moment_ = moment_.addSecs(60);
        return moment_;
    }

    int anyQuestion(const Computer& computer) { return computer.offset + 10 + int(random_->bounded(kQuestions)); }

    void rate(Computer& computer)
    {
        const int qid = anyQuestion(computer);
        const QDateTime at = nextMoment();
        const auto rating = fsrs::Rating(1 + random_->bounded(4));
        // Only a question of the daily review is rated: one answered wrong in an exam.
        if (computer.scalar(QStringLiteral("select count(*) from fuxi where qid = %1").arg(qid)) == QStringLiteral("0"))
            Marks::reviewWrongOfExam(computer.db(), {qid});
        sql::Transaction transaction(computer.db());
        ReviewSchedule::Card card = ReviewSchedule::card(computer.db(), qid);
        card = ReviewStep::rate(scheduler_, card, rating, at, ReviewStep::seed(computer.db(), qid, card.reps));
        ReviewSchedule::storeRating(computer.db(), card, int(rating), ReviewClock::dayOf(at));
        transaction.commit();
        ++ratings_;
    }

    void sitExam(Computer& computer)
    {
        StudyRecord::ExamRecord exam;
        exam.at = nextMoment();
        exam.minutes = 30 + exams_;
        exam.types = {{QStringLiteral("A1型题"), 10, int(random_->bounded(11))}};
        StudyRecord::appendExam(computer.db(), exam);
        ++exams_;
    }

    // Favourites toggled, ratings and an exam: the changes of one stretch apart.
    void change(Computer& computer, int toggles, int ratings)
    {
        for (int k = 0; k < toggles; ++k)
            QVERIFY(Marks::toggleFavourite(computer.db(), QString::number(anyQuestion(computer)), [](bool) {}));
        for (int k = 0; k < ratings; ++k)
            rate(computer);
        sitExam(computer);
    }

    // Starts a worker syncing the computer's bank and kills it after a random delay
    // beyond the least; returns how many syncs it finished.
    int killWhileSyncing(Computer& computer, const char* who, int attempt, int leastDelayMs = 0)
    {
        computer.db().close();
        const int delay = leastDelayMs + int(random_->bounded(kLongestDelayMs + 1));
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(SYNC_WORKER), {computer.bankPath(), QString::number(server_->port()), QStringLiteral("lin"), password_});
        worker.waitForStarted();
        QTest::qWait(delay);
        worker.kill();
        worker.waitForFinished();
        const int syncs = int(worker.readAllStandardOutput().count("synced"));
        computer.db().open();
        qInfo("%s, try %d: killed after %d ms, %d syncs finished, %s changes of others taken in", who, attempt, delay, syncs,
              qPrintable(computer.scalar(QStringLiteral("select coalesce(sum(seq), 0) from tb_cursor"))));
        return syncs;
    }

    // The server holds the computer's changes as the bank has them, each once, and the
    // bank has nothing unsent.
    void serverHoldsEachChangeOnce(Computer& computer, const QString& device)
    {
        QCOMPARE(LocalChanges::device(computer.db()), device);
        QVERIFY(!LocalChanges::hasUnsent(computer.db()));
        const QString local = computer.scalar(QStringLiteral("select group_concat(seq || ':' || hlc, ' ') from (select seq, hlc from tb_event order by seq)"));
        const QString held = server_->psqlValue(
            QStringLiteral("select string_agg(seq || ':' || hlc, ' ' order by seq) from kvsync.event where device = '%1'").arg(device));
        QVERIFY(!local.isEmpty());
        QCOMPARE(held, local);
    }

    // No change stored twice under any number, of any computer.
    void noContentTwice()
    {
        QCOMPARE(server_->psqlValue(QStringLiteral("select count(*) from (select 1 from kvsync.event"
                                                   " group by hlc, kind, qkey, body having count(*) > 1) d")),
                 QStringLiteral("0"));
    }

    static QString marks(Computer& computer)
    {
        return computer.scalar(QStringLiteral("select group_concat((id - %1) || ':' || coalesce(scbt, '') || '/' || coalesce(ct, ''), ' ')"
                                              " from (select * from question order by id)")
                                   .arg(computer.offset));
    }

    // The review state of each rated question.
    static QString schedules(Computer& computer)
    {
        return computer.scalar(QStringLiteral("select group_concat(line, ' ') from (select printf('%d:%.6f/%.6f/%d/%d', qid - %1, stability,"
                                              " difficulty, due, reps) as line from fuxi where qid in (select qid from fuxi_log) order by qid)")
                                   .arg(computer.offset));
    }

    // Every rating and exam once in the bank, each under its own moment.
    void holdsEachOnce(Computer& computer)
    {
        QCOMPARE(computer.scalar(QStringLiteral("select count(*) from fuxi_log")), QString::number(ratings_));
        QCOMPARE(computer.scalar(QStringLiteral("select count(distinct at) from fuxi_log")), QString::number(ratings_));
        QCOMPARE(computer.scalar(QStringLiteral("select count(*) from jilu")), QString::number(exams_));
        QCOMPARE(computer.scalar(QStringLiteral("select count(distinct at) from jilu")), QString::number(exams_));
        QCOMPARE(computer.scalar(QStringLiteral("select count(*) from jilu_tx")), QString::number(exams_));
    }

private slots:
    void initTestCase()
    {
        const quint32 seed = qEnvironmentVariableIsSet("SYNC_KILL_SEED") ? quint32(qEnvironmentVariableIntValue("SYNC_KILL_SEED"))
                                                                          : QRandomGenerator::system()->generate();
        qInfo("seed %u", seed);
        random_ = std::make_unique<QRandomGenerator>(seed);
        server_ = std::make_unique<PostgresServer>();
        password_ = server_->setUpSync({QStringLiteral("林一,lin")}).value(QStringLiteral("lin"));
        QVERIFY(!password_.isEmpty());
    }

    void killedSyncsLoseAndDoubleNothing()
    {
        Computer office(0);
        Computer home(1000);
        const QString officeId = LocalChanges::device(office.db());
        const QString homeId = LocalChanges::device(home.db());
        int finished = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            change(office, 20 + int(random_->bounded(60)), 3);
            change(home, 1 + int(random_->bounded(5)), 1);
            // Office sends its changes; home sends its own and takes office's in.
            finished += killWhileSyncing(office, "office", attempt);
            finished += killWhileSyncing(home, "home", attempt);
            sync(office);
            serverHoldsEachChangeOnce(office, officeId);
            noContentTwice();
            if (QTest::currentTestFailed())
                return;
        }
        sync(home);
        sync(office);
        serverHoldsEachChangeOnce(office, officeId);
        serverHoldsEachChangeOnce(home, homeId);
        noContentTwice();
        holdsEachOnce(office);
        holdsEachOnce(home);
        QCOMPARE(marks(home), marks(office));
        QCOMPARE(schedules(home), schedules(office));
        // The kills came while syncs ran, not only before the first.
        qInfo("%d syncs finished in all", finished);
        QVERIFY(finished > 0);

        // A new computer takes everything in, killed while it does, each time a little
        // later, so that the kills reach the later batches too; it resumes each time.
        Computer laptop(2000);
        for (int attempt = 0; attempt < kTries / 2; ++attempt)
            killWhileSyncing(laptop, "laptop", attempt, 100 * attempt);
        sync(laptop);
        holdsEachOnce(laptop);
        QCOMPARE(marks(laptop), marks(office));
        QCOMPARE(schedules(laptop), schedules(office));
        QCOMPARE(laptop.scalar(QStringLiteral("select count(*) from tb_event")), QStringLiteral("0"));
    }

    void cleanupTestCase() { server_.reset(); }
};
}

QTEST_GUILESS_MAIN(SyncKillTest)
#include "test_sync_kill.moc"

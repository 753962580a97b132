// Two program folders of one candidate, synced through a real PostgreSQL server set up
// by scripts/sync_server.sh and reached through ODBC, as the program reaches it.
#include "exam/paper_drawing.h"
#include "import/bank_writer.h"
#include "review/fsrs.h"
#include "review/review_step.h"
#include "store/bank_version.h"
#include "store/exam_resume.h"
#include "store/question_key.h"
#include "store/marks.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "store/study_record.h"
#include "support/exam_bank.h"
#include "support/postgres_server.h"
#include "support/scripted_draws.h"
#include "support/test_folder.h"
#include "sync/local_changes.h"
#include "sync/remote_changes.h"
#include "sync/sync_run.h"
#include "sync/sync_server.h"
#include "store/error.h"
#include <QFile>
#include <QTest>
#include <memory>

namespace {
using namespace fixture;

// The same three questions in both banks, under other ids in the second, as imported
// questions are.
QString bank(int offset)
{
    auto q = [&](int id) { return QString::number(id + offset); };
    return types() + node(1, "根", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3)
        + group(q(1).toInt(), 3, 3) + question(q(10).toInt(), q(1).toInt(), "钠泵的作用") + options(q(100).toInt(), q(10).toInt(), 5)
        + question(q(11).toInt(), q(1).toInt(), "红细胞的功能") + options(q(200).toInt(), q(11).toInt(), 5)
        + question(q(12).toInt(), q(1).toInt(), "血小板的功能") + options(q(300).toInt(), q(12).toInt(), 5);
}

// The exam bank with every id moved by offset, as on a computer that imported it.
QString examBankAt(int offset, const QString& more = QString())
{
    return examBank(examCounts(3, 3, 1, 1)) + more
        + QStringLiteral(";update opinion set id = id + %1, questionid = questionid + %1;"
                         "update question set id = id + %1, readtextid = readtextid + %1;update readtext set id = id + %1")
              .arg(offset);
}

// A program folder whose bank is at today's version, as the program opens it.
struct Computer : TestFolder {
    explicit Computer(int offset)
        : Computer(bank(offset))
    {
    }
    explicit Computer(const QString& sql)
        : TestFolder(sql)
    {
        BankVersion::bringUpToDate(db());
    }
};

// A paper drawn as the exam draws it (singles 1–3, multiples 4–6, case 7.1/7.2, matching 8)
// and kept to go on with, as the exam keeps it when it starts.
void startExam(TestFolder& folder)
{
    ScriptedDraws draws;
    const std::array<int, 4> counts = PaperDrawing(folder.db()).draw(draws);
    ExamResume::start(folder.db(), {counts, 90, QStringLiteral("1"), QString(), QStringList(), {true, false, false, false}, 90});
}

// The paper with each question by the id it has on the first computer, its answer and flag.
QString paper(TestFolder& folder, int offset)
{
    return folder.scalar(QStringLiteral("select group_concat(tid || '=' || (tgid - %1) || ':' || tjda || bj, ' ') from (select * from sj order by id)").arg(offset));
}

class SyncTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PostgresServer> server_;
    QString password_;
    fsrs::Scheduler scheduler_;

    SyncServer::Settings settings() const
    {
        SyncServer::Settings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server_->port();
        s.database = QStringLiteral("vazevad");
        s.account = QStringLiteral("lin");
        return s;
    }

    SyncRun::Outcome sync(TestFolder& folder, const QString& password = QString())
    {
        SyncServer server(settings(), password.isEmpty() ? password_ : password);
        return SyncRun::run(folder.db(), server, scheduler_);
    }

    QString syncFailure(TestFolder& folder, const QString& password = QString())
    {
        try {
            sync(folder, password);
        } catch (const KaivoraError& e) {
            return e.text();
        }
        return QString();
    }

    static void rate(TestFolder& folder, int qid, fsrs::Rating rating, const QDateTime& at)
    {
        const fsrs::Scheduler scheduler;
        sql::Transaction transaction(folder.db());
        ReviewSchedule::Card card = ReviewSchedule::card(folder.db(), qid);
        card = ReviewStep::rate(scheduler, card, rating, at, ReviewStep::seed(folder.db(), qid, card.reps));
        ReviewSchedule::storeRating(folder.db(), card, int(rating), ReviewClock::dayOf(at));
        transaction.commit();
    }

    static void favourite(TestFolder& folder, int qid)
    {
        QVERIFY(Marks::toggleFavourite(folder.db(), QString::number(qid), [](bool) {}));
    }

    static QString marks(TestFolder& folder, int offset)
    {
        return folder.scalar(QStringLiteral("select group_concat((id - %1) || ':' || coalesce(scbt, '') || '/' || coalesce(ct, ''), ' ')"
                                            " from (select * from question order by id)")
                                 .arg(offset));
    }

    static QString schedule(TestFolder& folder, int qid)
    {
        return folder.scalar(QStringLiteral("select printf('%.6f %.6f %d %d %d %d', stability, difficulty, due, interval, reps, lapses)"
                                            " from fuxi where qid = %1")
                                 .arg(qid));
    }

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<PostgresServer>();
        password_ = server_->setUpSync({QStringLiteral("林一,lin"), QStringLiteral("其他,other")}).value(QStringLiteral("lin"));
        QVERIFY(!password_.isEmpty());
    }

    // Each case starts from a server that holds nothing of the candidate's.
    void init() { server_->psql(QStringLiteral("delete from kvsync.event")); }

    void bothComputersHoldTheUnionAndTheLatestMarkWins()
    {
        Computer office(0);
        Computer home(1000);
        // Apart: the office keeps 10 and 11 as favourites, home takes 11 out later and
        // puts 12 into the wrong-question bank.
        favourite(office, 10);
        favourite(office, 11);
        QTest::qWait(5);
        favourite(home, 1011);
        favourite(home, 1011);
        Marks::keepWrongOfSelfTest(home.db(), {QStringLiteral("1012")});
        QCOMPARE(sync(office).sent, 2);
        sync(home);
        sync(office);
        QCOMPARE(marks(office, 0), QStringLiteral("10:1/ 11:/ 12:/1"));
        QCOMPARE(marks(home, 1000), QStringLiteral("10:1/ 11:/ 12:/1"));
        // Nothing goes twice: a sync with nothing new sends and takes nothing.
        const SyncRun::Outcome again = sync(home);
        QCOMPARE(again.sent, 0);
        QCOMPARE(again.taken, 0);
    }

    void reviewStatesAgreeAfterBothReviewedTheSameDay()
    {
        Computer office(0);
        Computer home(1000);
        favourite(office, 10);
        sync(office);
        sync(home);
        const QDateTime morning = QDateTime::currentDateTime().addDays(-3);
        rate(office, 10, fsrs::Rating::Good, morning);
        rate(home, 1010, fsrs::Rating::Again, morning.addSecs(3600));
        sync(office);
        sync(home);
        sync(office);
        QCOMPARE(office.scalar(QStringLiteral("select count(*) from fuxi_log where qid = 10")), QStringLiteral("2"));
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from fuxi_log where qid = 1010")), QStringLiteral("2"));
        QVERIFY(!schedule(office, 10).isEmpty());
        QCOMPARE(schedule(home, 1010), schedule(office, 10));
        // The again came last: a lapse on both.
        QCOMPARE(schedule(office, 10).section(QLatin1Char(' '), 5), QStringLiteral("1"));
    }

    void recordsArriveOnceEach()
    {
        Computer office(0);
        Computer home(1000);
        StudyRecord::ExamRecord exam;
        exam.at = QDateTime::currentDateTimeUtc();
        exam.minutes = 42;
        exam.types = {{QStringLiteral("A1型题"), 10, 7}, {QStringLiteral("X型题"), 5, 2}};
        StudyRecord::appendExam(office.db(), exam);
        sync(office);
        sync(home);
        sync(home);
        QCOMPARE(home.scalar(QStringLiteral("select kind || ' ' || minutes || ' ' || units || ' ' || correct from jilu")), QStringLiteral("exam 42 15 9"));
        QCOMPARE(home.scalar(QStringLiteral("select group_concat(type || units || '/' || correct, ' ') from jilu_tx")), QStringLiteral("A1型题10/7 X型题5/2"));
        // Taken in from elsewhere, it is not sent back as home's own.
        QCOMPARE(sync(home).sent, 0);
        QCOMPARE(server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where kind = 'record'")), QStringLiteral("1"));
    }

    void aCopiedBankGoesOnUnderAnIdOfItsOwn()
    {
        Computer office(0);
        favourite(office, 10);
        sync(office);
        Computer home(1000);
        office.db().close();
        QFile::remove(home.bankPath());
        QVERIFY(QFile::copy(office.bankPath(), home.bankPath()));
        office.db().open();
        home.db().close();
        home.db().open();
        // Both go on with the same bank: each change must reach the other.
        favourite(office, 11);
        favourite(home, 12);
        sync(office);
        sync(home);
        sync(office);
        QCOMPARE(marks(office, 0), QStringLiteral("10:1/ 11:1/ 12:1/"));
        QCOMPARE(marks(home, 0), QStringLiteral("10:1/ 11:1/ 12:1/"));
        QVERIFY(LocalChanges::device(home.db()) != LocalChanges::device(office.db()));
    }

    void importedQuestionsFollowWithTheirPictures()
    {
        Computer office(0);
        Computer home(1000);
        PlannedGroup group;
        group.chapter = QStringLiteral("新单元/新节/新章");
        group.qtypeid = 3;
        PlannedQuestion question;
        question.stem = QStringLiteral("导入的题");
        question.options = QStringList{"甲", "乙", "丙", "丁", "戊"};
        question.answer = QStringLiteral("C");
        question.explain = QStringLiteral("解析");
        question.picture = QStringLiteral(KAIVORA_PROGRAM_DIR "/pic/dose_response.png");
        group.questions.append(question);
        ImportPlan plan;
        plan.groups.append(group);
        plan.questionCount = 1;
        QCOMPARE(BankWriter(office.db()).write(plan, ImportTarget()).imported, 1);
        sync(office);
        sync(home);
        sync(home);
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from question where content = '导入的题' and answer = 'C'")), QStringLiteral("1"));
        QCOMPARE(home.scalar(QStringLiteral("select t.nodename from question q join readtext r on r.id = q.readtextid join tree t on t.id = r.treeid"
                                            " where q.content = '导入的题'")),
                 QStringLiteral("新章"));
        const QString picture = home.scalar(QStringLiteral("select picurl from question where content = '导入的题'"));
        QVERIFY(picture.startsWith(QStringLiteral("pic/")));
        QFile stored(home.path() + picture);
        QFile original(question.picture);
        QVERIFY(stored.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), original.readAll());
        // Home's favourite of the imported question reaches the office, where its id differs.
        const QString homeId = home.scalar(QStringLiteral("select id from question where content = '导入的题'"));
        favourite(home, homeId.toInt());
        sync(home);
        sync(office);
        QCOMPARE(office.scalar(QStringLiteral("select scbt from question where content = '导入的题'")), QStringLiteral("1"));
        // Taken in again, the import writes nothing twice.
        server_->psql(QStringLiteral("delete from kvsync.event where kind <> 'import'"));
        home.exec(QStringLiteral("delete from tb_cursor"));
        sync(home);
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from question where content = '导入的题'")), QStringLiteral("1"));
    }

    // Changes as another computer's sync hands them over: "A 1 rating" is computer A's
    // change number 1, a rating of question 10 at one moment, always the same; "record"
    // an exam at one moment; "unknown" a rating of a question this bank does not hold.
    // Each delivery is a sync of its own.
    void aChangeIsKnownByItsComputerAndNumber_data()
    {
        QTest::addColumn<QStringList>("deliveries");
        QTest::addColumn<int>("ratings");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("waiting");
        QTest::newRow("one rating downloaded twice") << QStringList{"A 1 rating", "A 1 rating"} << 1 << 0 << 0;
        QTest::newRow("alike ratings of two computers in one second") << QStringList{"A 1 rating", "B 1 rating"} << 2 << 0 << 0;
        QTest::newRow("alike ratings of one computer under two numbers") << QStringList{"A 1 rating", "A 2 rating"} << 2 << 0 << 0;
        QTest::newRow("a batch downloaded again with one more") << QStringList{"A 1 rating", "A 1 rating,A 2 rating"} << 2 << 0 << 0;
        QTest::newRow("one record downloaded twice") << QStringList{"A 1 record", "A 1 record"} << 0 << 1 << 0;
        QTest::newRow("alike records of two computers") << QStringList{"A 1 record", "B 1 record"} << 0 << 2 << 0;
        QTest::newRow("a waiting change downloaded twice") << QStringList{"A 1 unknown", "A 1 unknown"} << 0 << 0 << 1;
        QTest::newRow("alike waiting changes of two computers") << QStringList{"A 1 unknown", "B 1 unknown"} << 0 << 0 << 2;
    }

    void aChangeIsKnownByItsComputerAndNumber()
    {
        QFETCH(QStringList, deliveries);
        QFETCH(int, ratings);
        QFETCH(int, records);
        QFETCH(int, waiting);
        Computer home(0);
        QuestionKey::fillMissing(home.db());
        const qint64 at = QDateTime::currentSecsSinceEpoch() - 3600;
        const QString day = ReviewClock::dayOf(QDateTime::fromSecsSinceEpoch(at)).toString(Qt::ISODate);
        const QByteArray rating = QStringLiteral(R"({"at": %1, "day": "%2", "rating": 3, "due": %3})").arg(at).arg(day).arg(at + 86400).toUtf8();
        const QByteArray record = QStringLiteral(R"({"kind": "exam", "at": %1, "chapter": "章一", "view": "", "minutes": 30, "score": 7,)"
                                                 R"( "total": 10, "types": [[1, "A1型题", 10, 7]]})")
                                      .arg(at)
                                      .toUtf8();
        const QString device = QStringLiteral("00000000-0000-0000-0000-00000000000%1");
        for (const QString& delivery : deliveries) {
            QString from;
            QList<SyncEvent> events;
            for (const QString& change : delivery.split(QLatin1Char(','))) {
                const QStringList part = change.split(QLatin1Char(' '));
                from = device.arg(part[0] == QStringLiteral("A") ? 1 : 2);
                SyncEvent e;
                e.seq = part[1].toLongLong();
                e.hlc = (at * 1000) << 16;
                e.kind = part[2] == QStringLiteral("record") ? QStringLiteral("record") : QStringLiteral("rating");
                e.qkey = part[2] == QStringLiteral("rating") ? QuestionKey::of(home.db(), 10)
                    : part[2] == QStringLiteral("unknown")   ? QStringLiteral("a question this bank does not hold")
                                                             : QString();
                e.body = e.kind == QStringLiteral("record") ? record : rating;
                events.append(e);
            }
            RemoteChanges::Intake(home.db(), scheduler_).apply(from, events);
        }
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from fuxi_log where qid = 10 and at = %1 and rating = 3").arg(at)), QString::number(ratings));
        // The schedule is computed from every rating kept.
        if (ratings > 0)
            QCOMPARE(home.scalar(QStringLiteral("select reps from fuxi where qid = 10")), QString::number(ratings));
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from jilu where at = %1 and units = 10 and correct = 7").arg(at)), QString::number(records));
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from jilu_tx where units = 10 and correct = 7")), QString::number(records));
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from tb_pending")), QString::number(waiting));
        // Taken in from elsewhere, none of it is this computer's own to send.
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from tb_event")), QStringLiteral("0"));
    }

    // Both computers rate the same question in the same second alike: two reviews, kept
    // on both, and one schedule from both.
    void alikeRatingsOfTwoComputersAreBothKept()
    {
        Computer office(0);
        Computer home(1000);
        favourite(office, 10);
        sync(office);
        sync(home);
        const QDateTime at = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()).addDays(-2);
        rate(office, 10, fsrs::Rating::Good, at);
        rate(home, 1010, fsrs::Rating::Good, at);
        sync(office);
        sync(home);
        sync(office);
        QCOMPARE(office.scalar(QStringLiteral("select count(*) from fuxi_log where qid = 10")), QStringLiteral("2"));
        QCOMPARE(home.scalar(QStringLiteral("select count(*) from fuxi_log where qid = 1010")), QStringLiteral("2"));
        QCOMPARE(schedule(home, 1010), schedule(office, 10));
        QCOMPARE(schedule(office, 10).section(QLatin1Char(' '), 4, 4), QStringLiteral("2"));
    }

    void failuresSayWhyAndLoseNothing()
    {
        Computer office(0);
        favourite(office, 10);
        QCOMPARE(syncFailure(office, QStringLiteral("wrong")), QStringLiteral("账号或密码不对"));
        server_->psql(QStringLiteral("update kvsync.protocol set version = 2"));
        QVERIFY(syncFailure(office).startsWith(QStringLiteral("同步服务器的协议版本是 2")));
        server_->psql(QStringLiteral("update kvsync.protocol set version = 1"));
        server_->stop();
        QCOMPARE(syncFailure(office), QStringLiteral("连不上同步服务器"));
        server_->start();
        sync(office);
    }

    void anUnfinishedExamFollowsTheCandidate()
    {
        Computer office(examBankAt(0));
        Computer home(examBankAt(1000));
        // At the office three questions are answered, one flagged, and 77 minutes are left.
        startExam(office);
        Marks::keepExamAnswer(office.db(), QStringLiteral("1"), QStringLiteral("A"));
        Marks::keepExamAnswer(office.db(), QStringLiteral("7.2"), QStringLiteral("C"));
        QVERIFY(Marks::toggleExamFlag(office.db(), QStringLiteral("2")));
        Marks::keepMatchingAnswer(office.db(), QStringLiteral("8"), QStringLiteral("CBA"), {"13", "14", "15"}, {"A", "B", "C"});
        ExamResume::keepQuestion(office.db(), QStringLiteral("8"), {true, true, true, true});
        ExamResume::keepMinutes(office.db(), 77);
        // The exam alone does not ask for a sync soon after each answer; a mark does.
        QVERIFY(!LocalChanges::hasUnsent(office.db()));
        sync(office);
        sync(home);
        // Home offers to go on with it, its questions found under home's own ids.
        const std::optional<ExamResume::State> state = ExamResume::load(home.db());
        QVERIFY(state);
        QCOMPARE(state->tid, QStringLiteral("8"));
        QCOMPARE(state->minutes, 77);
        QCOMPARE(state->total, 90);
        QCOMPARE(state->counts, (std::array<int, 4>{3, 3, 1, 1}));
        const ExamResume::Progress progress = ExamResume::progress(home.db(), *state);
        QCOMPARE(progress.answered, 3);
        QCOMPARE(progress.total, 9);
        QCOMPARE(paper(home, 1000), QStringLiteral("1=1:A 2=2:1 3=3: 4=5: 5=6: 6=7: 7.1=9: 7.2=10:C 8=6:CBA"));
        QCOMPARE(home.scalar(QStringLiteral("select group_concat(lx, '') from (select lx from question where readtextid = 1006 order by id)")),
                 QStringLiteral("ABC"));
        QCOMPARE(home.scalar(QStringLiteral("select tp from sj where tid = '1'")), QStringLiteral("pic/x.png"));
        // Submitted at home: the office no longer offers it.
        ExamResume::clear(home.db());
        sync(home);
        sync(office);
        QVERIFY(!ExamResume::load(office.db()));
        QCOMPARE(office.scalar(QStringLiteral("select count(*) from sj_resume")), QStringLiteral("0"));
        // Only the latest state of the exam went, each time.
        QCOMPARE(server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where kind = 'resume'")), QStringLiteral("2"));
    }

    void theLatestExamWinsAndABrokenPaperIsNotOffered()
    {
        // Home lacks question 10, the case's second question: its papers have the case's first alone.
        Computer office(examBankAt(0));
        Computer home(examBankAt(1000, QStringLiteral(";delete from opinion where questionid = 10;delete from question where id = 10")));
        startExam(office);
        Marks::keepExamAnswer(office.db(), QStringLiteral("1"), QStringLiteral("B"));
        QTest::qWait(5);
        // Home starts an exam of its own later: the office's older one does not replace it.
        startExam(home);
        Marks::keepExamAnswer(home.db(), QStringLiteral("2"), QStringLiteral("D"));
        sync(office);
        sync(home);
        const QString homePaper = QStringLiteral("1=1: 2=2:D 3=3: 4=5: 5=6: 6=7: 7.1=9: 8=6:");
        QCOMPARE(paper(home, 1000), homePaper);
        QVERIFY(ExamResume::load(home.db()));
        sync(office);
        QCOMPARE(paper(office, 0), homePaper);
        QVERIFY(ExamResume::load(office.db()));
        // The office draws a new paper later, with question 10: home cannot sit it and offers nothing.
        startExam(office);
        sync(office);
        sync(home);
        QVERIFY(!ExamResume::load(home.db()));
        QCOMPARE(paper(home, 1000), homePaper);
    }

    void cleanupTestCase() { server_.reset(); }
};
}

QTEST_GUILESS_MAIN(SyncTest)
#include "test_sync.moc"

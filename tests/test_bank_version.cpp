// Banks and backups that earlier releases wrote: the program starts on them and restores
// them, and every mark the candidate set stays; one of a newer release is refused with a
// word why; a backup that carries code stays refused whatever its version.
#include "app/program.h"
#include "store/bank_connection.h"
#include "store/bank_revision.h"
#include "store/bank_version.h"
#include "store/search_index.h"
#include "support/import_helpers.h"
#include "store/sql_script.h"
#include "support/hostile_banks.h"
#include "support/restore_window.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

namespace {
// Backups in these tests are files named with this mark and ".db", placed in the test folder and
// chosen in the restore window.
const QString kMark = QStringLiteral("Kaivora医药软件数据备份");
// The version this program writes.
constexpr int kToday = 8;
const QString kNewer = QString::number(kToday + 1);
// What the program says of a bank or backup one version newer than it reads.
QString newerText(const char* subject)
{
    // The first arg() fills %1 with the subject and %2 with kNewer; the second fills %3 with
    // kToday. For subject "题库", %2 becomes 9 and %3 becomes 8.
    return QStringLiteral("%1来自较新版本的 Kaivora（题库版本 %2，本程序支持到 %3），请先升级软件").arg(QString::fromUtf8(subject), kNewer).arg(kToday);
}

// The fixtures in the order the releases added them; a bank of release n holds the first n.
const QStringList kReleases = {"release1_bank", "release2_study_record", "release3_search_index", "release4_review", "release5_exam_resume"};

// Runs scripts and then single statements on a connection of its own to any database file.
void runOn(const QString& path, const QStringList& scripts, const QStringList& statements)
{
    // A fresh UUID as the connection name keeps this connection apart from TestFolder's and from
    // any other one still registered with QSqlDatabase.
    const QString name = QUuid::createUuid().toString();
    {
        // The handle lives in an inner scope so it is gone before removeDatabase runs; Qt warns
        // when a connection is removed while a QSqlDatabase still refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& script : scripts)
            sql::runScript(db, script);
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The statements that take a bank of today back to what version 3 holds: every table,
// index and trigger a later step added goes, and every column a later step added.
QStringList backToVersionThree(const QString& path)
{
    // Builds a reference bank at version 3 in memory and compares its schema with the file's.
    // Whatever the file has beyond the reference becomes a drop statement. The list starts by
    // setting user_version to 3, so the statements relabel the file as well as trimming it.
    const QString name = QUuid::createUuid().toString();
    QStringList statements{"PRAGMA user_version = 3"};
    {
        QSqlDatabase three = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // An in-memory database keeps the reference schema off disk and gone once the connection
        // closes.
        three.setDatabaseName(QStringLiteral(":memory:"));
        if (!three.open())
            qFatal("no SQLite");
        // The full schema first, then the steps up to 3; the result is what a bank at version 3
        // holds.
        sql::createSchema(three);
        BankVersion::bringUpTo(three, 3);
        auto names = [](const QSqlDatabase& db, const QString& statement) {
            QStringList found;
            QSqlQuery q(db);
            q.exec(statement);
            while (q.next())
                found << q.value(0).toString();
            return found;
        };
        // Each row reads "type name", for example "index question_scbt". SQLite's own objects are
        // left out, and so are the search_ objects, which the comparison neither keeps nor drops.
        const QString objects = "select type || ' ' || name from sqlite_master where name not like 'sqlite_%' and name not like 'search_%'";
        const QStringList kept = names(three, objects);
        QSqlDatabase bank = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name + "b");
        bank.setDatabaseName(path);
        bank.open();
        // Ordering by type = 'table' puts indexes and triggers before tables, because false sorts
        // before true. "if exists" keeps a drop harmless when an earlier dropped table already
        // took the object with it.
        for (const QString& object : names(bank, objects + " order by type = 'table'")) {
            if (kept.contains(object))
                continue;
            const QString type = object.section(' ', 0, 0);
            if (type != "table" || !object.section(' ', 1).startsWith("sqlite_"))
                statements << "drop " + type + " if exists " + object.section(' ', 1);
        }
        // Only tables that version 3 has are walked; a column of the file's table that the
        // reference table lacks gets an "alter table … drop column" statement.
        for (const QString& table : names(three, "select name from sqlite_master where type = 'table' and name not like 'sqlite_%'"))
            for (const QString& column : names(bank, "select name from pragma_table_info('" + table + "')"))
                if (!names(three, "select name from pragma_table_info('" + table + "')").contains(column))
                    statements << "alter table " + table + " drop column " + column;
        bank.close();
        three.close();
    }
    // Both connections are closed and their handles are out of scope, so they can be removed here.
    QSqlDatabase::removeDatabase(name);
    QSqlDatabase::removeDatabase(name + "b");
    return statements;
}

// Reads <tests>/banks/<name>.sql as UTF-8. A missing fixture aborts the whole run through qFatal,
// rather than failing a single test.
QString fixture(const QString& name)
{
    QFile file(QStringLiteral(KAIVORA_TESTS "/banks/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// A bank as the given release (1 to 5) left it, at path.
void writeRelease(int release, const QString& path, const QStringList& more = {})
{
    // Removing the file first means the scripts always start from an empty database, never from
    // the tables of an earlier test.
    QFile::remove(path);
    QStringList scripts;
    // Release n runs the first n fixtures in order. For example, release 3 runs release1_bank,
    // release2_study_record and release3_search_index. at() only accepts 1 to 5 here.
    for (int k = 0; k < release; ++k)
        scripts << fixture(kReleases.at(k));
    runOn(path, scripts, more);
}

// Everything of the candidate's a bank holds, in one line.
QString candidatesData(const QString& path)
{
    // Eight parts joined by " | ": question marks, study record, its types, review, review log,
    // exam paper, unfinished exam and subject. Most lists are ordered by id or qid, so two banks
    // with the same rows give the same text. An empty table gives an empty part, as the " |  | "
    // runs in releaseRows expect.
    return QStringList{
        fixture::valueIn(path, "select group_concat(id || ':' || scbt || ':' || ct || ':' || ct1, ' ') from (select * from question order by id)"),
        fixture::valueIn(path, "select group_concat(kind || ':' || units || ':' || correct, ' ') from (select * from jilu order by id)"),
        fixture::valueIn(path, "select group_concat(record || ':' || type, ' ') from jilu_tx"),
        fixture::valueIn(path, "select group_concat(qid || ':' || queued || ':' || reps || ':' || interval || ':' || stability, ' ') from (select * from fuxi order by qid)"),
        fixture::valueIn(path, "select group_concat(qid || ':' || rating || ':' || day, ' ') from fuxi_log"),
        fixture::valueIn(path, "select group_concat(tid || ':' || tjda, ' ') from sj"),
        fixture::valueIn(path, "select group_concat(tid || ':' || answer || ':' || minutes, ' ') from sj_resume"),
        fixture::valueIn(path, "select ID from kemu"),
    }.join(QLatin1String(" | "));
}

// What each release's bank holds: its own study record, review and unfinished exam, or
// the review its marks bring in when the bank gains the schedule.
void releaseRows()
{
    QTest::addColumn<int>("release");
    QTest::addColumn<QString>("expected");
    // Four questions as id:scbt:ct:ct1. Question 1 carries scbt, question 2 both ct and ct1,
    // question 3 scbt and ct, and question 4 no mark at all.
    const QString marks = "1:1:: 2::1:1 3:1:1: 4:::";
    const QString record = "exam:4:3 selftest:4:2 | 1:单项选择题 2:A1型题";
    // The review rows a bank gains when it first gets the schedule: one each for questions 1 to 3,
    // the ones carrying a mark, all zero. The review log stays empty.
    const QString entered = "1:1:0:0:0.0 2:1:0:0:0.0 3:1:0:0:0.0 | ";
    // Release 4's own review is kept as the fixture wrote it; question 2 already has a repetition
    // and a log entry, and no rows are added for the other marked questions.
    const QString scheduled = "2:1:1:3:3.5 3:1:0:0:0.0 | 2:3:2026-05-31";
    // An empty exam paper, an empty unfinished exam, then the subject row every release holds.
    const QString noExam = " |  |  | 主管药师";
    QTest::newRow("first release") << 1 << marks + " |  |  | " + entered + noExam;
    QTest::newRow("with the study record") << 2 << marks + " | " + record + " | " + entered + noExam;
    // Release 3 expects the same text as release 2, so the earlier search index adds nothing to
    // what candidatesData reads.
    QTest::newRow("with the earlier search index") << 3 << marks + " | " + record + " | " + entered + noExam;
    QTest::newRow("with the daily review") << 4 << marks + " | " + record + " | " + scheduled + noExam;
    // Release 5 adds the paper (question 1 answered A, question 2 blank) and the unfinished exam
    // on question 2, with answer B at 61 minutes.
    QTest::newRow("with an unsubmitted exam") << 5 << marks + " | " + record + " | " + scheduled + " | 1:A 2: | 2:B:61 | 主管药师";
}

// Starts the program as the candidate does and closes its window once the program says
// it is ready, so that the close reaches the program's own event loop.
int startAndClose()
{
    // Gives the program a fresh path to create once it is ready; the temporary directory, and the
    // file with it, go away when the function returns.
    QTemporaryDir dir;
    const QString ready = dir.filePath(QStringLiteral("ready"));
    qputenv("KAIVORA_READY_FILE", ready.toUtf8());
    // The timer is started before Program::run, so it fires inside the program's own event loop.
    // Every 50 ms it checks for the ready file, and only then closes the visible practice window,
    // which ends the run. A start that is refused returns from run by itself, with the timer never
    // finding the file.
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&ready] {
        if (!QFile::exists(ready))
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "PracticeWindow" && window->isVisible())
                window->close();
    });
    closer.start();
    const int status = Program::run(*qApp);
    // Clearing the variable keeps it from leaking into later code in the same process.
    qunsetenv("KAIVORA_READY_FILE");
    return status;
}

// How SQLite runs a statement on the bank file, its steps joined.
QString planOf(const QString& path, const QString& statement)
{
    // EXPLAIN QUERY PLAN puts each step's description in its fourth column, which is read here.
    // The fixed connection name works because each call removes it before returning.
    QStringList steps;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("explain query plan ") + statement);
        while (query.next())
            steps << query.value(3).toString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plan"));
    return steps.join(QLatin1Char(';'));
}

// Runs the import command line of a copy of the program on csv.
QString importOnTheCommandLine(const TestFolder& folder, const QString& csv)
{
    // The copy runs from the test folder, and the bank checks in the callers show it works on that
    // folder's bank. DISPLAY and QT_QPA_PLATFORM are removed so the import runs with no display
    // configured. Neither the copy nor the wait is checked here; callers judge by the output
    // alone.
    QFile::copy(QStringLiteral(KAIVORA_PROGRAM_DIR "/kaivora"), folder.path() + "kaivora");
    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.start(folder.path() + "kaivora", {"--import", csv, "--chapter", "药学/基础/药理"});
    program.waitForFinished(60000);
    return QString::fromUtf8(program.readAllStandardOutput());
}

// Chooses file in the restore window and confirms, as the candidate does.
QStringList restoreThroughTheWindow(ScriptedDialogs& dialogs, const QString& file)
{
    // The file answer is queued before "..." is clicked, so the scripted file dialog hands back
    // this file. "确定" is then clicked second, so the order of the two texts matters. break stops
    // at the first button with each text.
    RestoreWindow restore;
    restore.show();
    dialogs.fileAnswers << file;
    for (const QString text : {"...", "确定"})
        for (auto* button : restore.findChildren<QPushButton*>())
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
    return dialogs.texts();
}
}

// Qt Test slots; each _data slot fills the rows that QtTest runs its test with, one run per row.
class BankVersionTest : public QObject {
    Q_OBJECT
private slots:
    void earlierBankStartsWithEveryMark_data() { releaseRows(); }
    void earlierBankStartsWithEveryMark();
    void earlierBackupRestoresWithEveryMark_data() { releaseRows(); }
    void earlierBackupRestoresWithEveryMark();
    void versionThreeBankGainsDrillProgress();
    void earlierBankRecordsChangesForSync();
    void versionThreeBankRecordsTheUnfinishedExam_data();
    void versionThreeBankRecordsTheUnfinishedExam();
    void newerReleaseIsRefused_data();
    void newerReleaseIsRefused();
    void earlierBackupWithCodeIsRefused_data();
    void earlierBackupWithCodeIsRefused();
    void commandLineImport_data();
    void commandLineImport();
    void bankOfAnEarlierStepGainsTheExamSeason_data();
    void bankOfAnEarlierStepGainsTheExamSeason();
    void versionThreeGainsTheDrawIndexAndTheCount();
    void searchIndexKnownStaleAfterEveryChange_data();
    void searchIndexKnownStaleAfterEveryChange();
};

void BankVersionTest::earlierBankStartsWithEveryMark()
{
    QFETCH(int, release);
    QFETCH(QString, expected);
    TestFolder folder;
    // TestFolder's connection is closed before writeRelease removes and rewrites the bank file
    // under it.
    folder.db().close();
    writeRelease(release, folder.bankPath());
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QStringLiteral("0"));
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(candidatesData(folder.bankPath()), expected);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QString::number(kToday));
    // integrity_check returns the single row "ok" only when SQLite finds nothing wrong after the
    // steps.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    // A second start finds nothing left to do and changes nothing.
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(candidatesData(folder.bankPath()), expected);
}

void BankVersionTest::versionThreeBankGainsDrillProgress()
{
    TestFolder folder;
    folder.db().close();
    // A full release 5 bank labelled version 3, so only the steps after 3 run, over every table
    // the fixtures filled.
    writeRelease(5, folder.bankPath(), {"PRAGMA user_version = 3"});
    const QString before = candidatesData(folder.bankPath());
    // In LIKE, "_" matches any single character, so 'zt_%' also counts names with any character
    // after "zt"; the count is still expected to be 0.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from sqlite_master where name like 'zt_%'"), QStringLiteral("0"));
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select group_concat(name, ' ') from (select name from sqlite_master where name like 'zt_%' order by name)"),
             QStringLiteral("zt_answer zt_answer_chapter zt_progress"));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QString::number(kToday));
    QCOMPARE(candidatesData(folder.bankPath()), before);
}

// The tables of the sync step come with their triggers: a favourite set afterwards, by
// any program, is a change waiting to go.
void BankVersionTest::earlierBankRecordsChangesForSync()
{
    TestFolder folder;
    folder.db().close();
    writeRelease(5, folder.bankPath(), {"PRAGMA user_version = 3"});
    const QString before = candidatesData(folder.bankPath());
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select group_concat(name, ' ') from (select name from sqlite_master where type = 'table' and name like 'tb_%' order by name)"),
             QStringLiteral("tb_clock tb_cursor tb_event tb_mark tb_pending tb_qkey tb_sync"));
    QCOMPARE(candidatesData(folder.bankPath()), before);
    // The case expression flips the mark whatever it held before, so the update is a real change
    // of scbt on the lowest question id. It goes through runOn, a connection of the test's own,
    // not through the program.
    runOn(folder.bankPath(), {}, {"update question set scbt = case scbt when '1' then '' else '1' end where id = (select min(id) from question)"});
    // Exactly one event is recorded, of kind scbt; the triggers record it, since no program code
    // ran this update.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) || ' ' || min(kind) from tb_event"), QStringLiteral("1 scbt"));
}

// The unfinished exam follows the candidate from a bank of any earlier version: each
// change of it, by any program, is a change waiting to go, with the clock the latest wins by.
void BankVersionTest::versionThreeBankRecordsTheUnfinishedExam_data()
{
    QTest::addColumn<QString>("change");
    // Each row is one change an outside program might make to the exam state: a new unfinished
    // exam, an answer, or a flag on the paper.
    QTest::newRow("exam kept") << "insert into sj_resume (counts, minutes, tid, prompted) values ('1,0,0,0', 80, '1', '0000')";
    QTest::newRow("answer on the paper") << "update sj set tjda = 'B' where id = (select min(id) from sj)";
    QTest::newRow("flag on the paper") << "update sj set bj = '1' where id = (select min(id) from sj)";
}

void BankVersionTest::versionThreeBankRecordsTheUnfinishedExam()
{
    QFETCH(QString, change);
    TestFolder folder;
    folder.db().close();
    // The unfinished exam is cleared before the start, so no resume event can come from the bank's
    // own fixture data.
    writeRelease(5, folder.bankPath(), {"PRAGMA user_version = 3", "delete from sj_resume"});
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    // The start and its steps record no resume event on their own.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from tb_event where kind = 'resume'"), QStringLiteral("0"));
    runOn(folder.bankPath(), {}, {change});
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) || ' ' || min(kind) from tb_event"), QStringLiteral("1 resume"));
    // The event is tied to a tb_mark row by its hlc value, with qid 0 and field "resume", since
    // the exam belongs to no single question.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from tb_mark m join tb_event e on e.hlc = m.hlc where m.qid = 0 and m.field = 'resume'"),
             QStringLiteral("1"));
}

void BankVersionTest::earlierBackupRestoresWithEveryMark()
{
    QFETCH(int, release);
    QFETCH(QString, expected);
    TestFolder folder;
    // The current bank is at today's version, so the restore replaces an up-to-date bank with an
    // earlier one.
    BankVersion::bringUpToDate(folder.db());
    const QString backup = folder.path() + kMark + ".db";
    writeRelease(release, backup);
    // The backup's digest is taken before the restore to show later that the restore wrote nothing
    // to it.
    const QByteArray bytes = hostile::digest(backup);
    ScriptedDialogs dialogs;
    // The success message is the only text the dialogs show.
    QCOMPARE(restoreThroughTheWindow(dialogs, backup), QStringList{"成功恢复数据！"});
    QCOMPARE(candidatesData(folder.bankPath()), expected);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QString::number(kToday));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    // The backup itself was only read.
    QCOMPARE(hostile::digest(backup), bytes);
    // The program starts on the restored bank as it is.
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(candidatesData(folder.bankPath()), expected);
}

void BankVersionTest::newerReleaseIsRefused_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("start") << "start";
    QTest::newRow("restore") << "restore";
}

void BankVersionTest::newerReleaseIsRefused()
{
    QFETCH(QString, way);
    TestFolder folder;
    const QString newer = folder.path() + kMark + ".db";
    // A full release 5 bank labelled kNewer, used as the bank in the "start" row and as the backup
    // in the "restore" row.
    writeRelease(5, newer, {"PRAGMA user_version = " + kNewer});
    ScriptedDialogs dialogs;
    if (way == "start") {
        folder.db().close();
        QVERIFY(QFile::remove(folder.bankPath()));
        QVERIFY(QFile::copy(newer, folder.bankPath()));
        const QByteArray bytes = hostile::digest(folder.bankPath());
        // A start on a newer bank ends with status 2 and a single message: the newer-bank text,
        // the bank path and a closing line, each separated by line breaks.
        QCOMPARE(startAndClose(), 2);
        QCOMPARE(dialogs.texts(), QStringList{newerText("题库") + "\n" + folder.bankPath()
                                              + "\n\nKaivora 无法启动。"});
        // The refused bank's bytes are unchanged, so not even a version check wrote to it.
        QCOMPARE(hostile::digest(folder.bankPath()), bytes);
    } else {
        // Gives the current bank a row of the candidate's, so a restore that went ahead would show
        // in candidatesData.
        folder.exec("insert into kemu values ('药学', '1')");
        const QString before = candidatesData(folder.bankPath());
        QCOMPARE(restoreThroughTheWindow(dialogs, newer), QStringList{newerText("备份")});
        QCOMPARE(candidatesData(folder.bankPath()), before);
        // The current bank keeps user_version 0, so the refused restore ran no step on it either.
        QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QStringLiteral("0"));
    }
}

void BankVersionTest::earlierBackupWithCodeIsRefused_data()
{
    QTest::addColumn<QStringList>("statements");
    // Every hostile kind that hostile::sound rejects and that has statements becomes a row.
    for (const QString& kind : hostile::kinds())
        if (!hostile::sound(kind) && !hostile::statements(kind).isEmpty())
            QTest::newRow(qPrintable(kind)) << hostile::statements(kind);
    // The program's own names on something else.
    QTest::newRow("own index on another column") << QStringList{"drop index question_scbt", "create index question_scbt on question(ct)"};
    QTest::newRow("own index on an expression") << QStringList{"drop index question_scbt", "create index question_scbt on question(upper(scbt))"};
    QTest::newRow("own index on another table") << QStringList{"drop index question_scbt", "create index question_scbt on opinion(questionid)"};
    QTest::newRow("own table as a virtual table") << QStringList{"drop table fenshu", "create virtual table fenshu using fts5(tx, sts, dd)"};
    QTest::newRow("own trigger name on other work")
        << QStringList{"create table bank_revision (token text not null, n integer not null)",
                       "create trigger revision_question_update after update of id, readtextid, content, explain on question begin "
                       "update question set ct=''; end"};
}

void BankVersionTest::earlierBackupWithCodeIsRefused()
{
    QFETCH(QStringList, statements);
    TestFolder folder;
    folder.exec("insert into kemu values ('药学', '1')");
    const QString backup = folder.path() + kMark + ".db";
    // Built on release 1, whose user_version is 0, so the refusal does not depend on the backup
    // claiming a recent version.
    writeRelease(1, backup, statements);
    const QString before = candidatesData(folder.bankPath());
    ScriptedDialogs dialogs;
    // The generic failure message, not the newer-release text.
    QCOMPARE(restoreThroughTheWindow(dialogs, backup), QStringList{"恢复失败，请重试!"});
    QCOMPARE(candidatesData(folder.bankPath()), before);
}

void BankVersionTest::commandLineImport_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("questions");
    // A bank at version 0 takes the import: exit 0, the one CSV question added to the four in the
    // fixtures, five in all. A newer bank ends with exit 3, the newer-bank text and still four
    // questions.
    QTest::newRow("earlier release") << "0" << 0 << "已导入 1 题" << 5;
    QTest::newRow("newer release") << kNewer << 3 << newerText("题库") << 4;
}

// The command-line import takes the bank through the same steps as the program's start.
void BankVersionTest::commandLineImport()
{
    QFETCH(QString, version);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(int, questions);
    TestFolder folder;
    folder.db().close();
    writeRelease(5, folder.bankPath(), {"PRAGMA user_version = " + version});
    // The marks of questions 1 to 4, read before the import, must stay exactly the same after it.
    const QString marks = fixture::valueIn(folder.bankPath(), "select group_concat(id || ':' || scbt || ':' || ct || ':' || ct1, ' ') from question");
    QVERIFY(QFile::copy(QStringLiteral(KAIVORA_PROGRAM_DIR "/kaivora"), folder.path() + "kaivora"));
    const QString csv = folder.path() + "题.csv";
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header row and one A1 question with an empty chapter cell; the chapter comes from
    // --chapter on the command line.
    file.write("章节,题型,题干,选项A,选项B,选项C,选项D,答案,解析,组号,共用题干,图片\n,A1型题,导入的题,甲,乙,丙,丁,A,,,,\n");
    file.close();
    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.start(folder.path() + "kaivora", {"--import", csv, "--chapter", "药学/基础/药理"});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.contains(said), qPrintable(out));
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from question"), QString::number(questions));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select group_concat(id || ':' || scbt || ':' || ct || ':' || ct1, ' ') from question where id <= 4"), marks);
    // Only a successful import raises the version to kToday; a refused one leaves the label it
    // found.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), status == 0 ? QString::number(kToday) : version);
}

void BankVersionTest::bankOfAnEarlierStepGainsTheExamSeason_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 3") << 3;
    QTest::newRow("version 4") << 4;
}

// A bank that earlier steps brought up to version 3, or 4, gains the flags of the exam
// paper, the unfinished exam's length and the paper settings, and keeps its unfinished exam.
void BankVersionTest::bankOfAnEarlierStepGainsTheExamSeason()
{
    QFETCH(int, version);
    TestFolder folder;
    folder.db().close();
    writeRelease(5, folder.bankPath());
    // The steps up to 3 or 4 run on the release 5 bank, so the bank is what those earlier steps
    // left, without the exam-season columns.
    BankVersion::bringUpTo(folder.db(), version);
    folder.db().close();
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from pragma_table_info('sj') where name='bj'"), QStringLiteral("0"));
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA user_version"), QString::number(kToday));
    // The flag column arrives empty on both papers, and the answers stay as they were.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select group_concat(tid || ':' || tjda || ':' || bj, ' ') from sj"), QStringLiteral("1:A: 2::"));
    // The unfinished exam keeps its answer and 61 minutes and gains a total of 90.
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select tid || ':' || answer || ':' || minutes || ':' || total from sj_resume"),
             QStringLiteral("2:B:61:90"));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select count(*) from ts_paper"), QStringLiteral("0"));
}

void BankVersionTest::versionThreeGainsTheDrawIndexAndTheCount()
{
    TestFolder folder;
    folder.db().close();
    const QString path = folder.bankPath();
    writeRelease(5, path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("three"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        BankVersion::bringUpTo(db, 3);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("three"));
    QCOMPARE(fixture::valueIn(path, "PRAGMA user_version"), QStringLiteral("3"));
    // A bank brought up to 3 has no triggers, so any trigger found later came from a step after 3.
    QCOMPARE(fixture::valueIn(path, "select count(*) from sqlite_master where type='trigger'"), QStringLiteral("0"));
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(fixture::valueIn(path, "PRAGMA user_version"), QString::number(kToday));
    // The draw finds its candidates by index.
    QCOMPARE(fixture::valueIn(path, "select group_concat(name) from pragma_index_info('readtext_type')"), QStringLiteral("qtypeid"));
    // The draw on question type is answered from the readtext_type index alone, without reading
    // table rows.
    QVERIFY(planOf(path, "select id from readtext where qtypeid=10").contains("USING COVERING INDEX readtext_type"));
    // draw_pool is looked up by its composite primary key (unit, kind, seq); the table starts
    // empty.
    QVERIFY(planOf(path, "select id from draw_pool where unit=0 and kind=1 and seq=7").contains("USING PRIMARY KEY (unit=? AND kind=? AND seq=?)"));
    QCOMPARE(fixture::valueIn(path, "select count(*) from draw_pool"), QStringLiteral("0"));
    // Every change of a question is counted from now on.
    const QString counted = fixture::valueIn(path, "select n from bank_revision");
    // An insert and an update of the same new question, made through a connection of the test's
    // own.
    runOn(path, {}, {"insert into question (id, readtextid, content) values (60, 1, '新题')", "update question set scbt='1' where id=60"});
    // n rises by exactly one across both statements, not by one per statement.
    QCOMPARE(fixture::valueIn(path, "select n from bank_revision"), QString::number(counted.toInt() + 1));
    QCOMPARE(fixture::valueIn(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
}

void BankVersionTest::searchIndexKnownStaleAfterEveryChange_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("current");
    // The program's own imports index what they add.
    QTest::newRow("import") << "import" << true;
    QTest::newRow("command-line import") << "cli" << true;
    // Writes of a program that knows no index: the triggers in the bank count them.
    QTest::newRow("older program adds a question") << "insert" << false;
    QTest::newRow("older program changes an option") << "option" << false;
    QTest::newRow("older program moves a group to another type") << "type" << false;
    // The revision trigger is dropped before the insert, so this write is not counted by any
    // trigger.
    QTest::newRow("older program without the triggers") << "untracked" << false;
    QTest::newRow("restored backup of version 3") << "restore" << false;
}

void BankVersionTest::searchIndexKnownStaleAfterEveryChange()
{
    QFETCH(QString, way);
    QFETCH(bool, current);
    TestFolder folder;
    folder.db().close();
    const QString path = folder.bankPath();
    writeRelease(5, path);
    // The index is built on the release 5 bank and known current before any change is made.
    BankConnection bank(QStringLiteral("index"));
    SearchIndex::build(bank.open());
    QVERIFY(SearchIndex::isCurrent(bank.db()));
    bank.close();
    const QString backup = folder.path() + kMark + ".db";
    // The copy is taken after the build, so the backup starts with a current index.
    QVERIFY(QFile::copy(path, backup));
    const QString csv = folder.path() + "题.csv";
    importing::writeBytes(csv, "章节,题型,题干,选项A,选项B,选项C,选项D,答案,解析,组号,共用题干,图片\n,A1型题,导入的题,甲,乙,丙,丁,A,,,,\n");
    const QString added = "insert into question (id, readtextid, content) values (60, 1, '旧程序写的题')";
    if (way == "import") {
        ImportTarget target;
        // The in-process import is given chapter id 3 and must report exactly one question
        // imported.
        target.chapterId = 3;
        QCOMPARE(importing::run(bank.open(), csv, target).summary.imported, 1);
        bank.close();
    } else if (way == "cli") {
        QVERIFY(importOnTheCommandLine(folder, csv).contains("已导入 1 题"));
    } else if (way == "insert") {
        runOn(path, {}, {added});
    } else if (way == "option") {
        runOn(path, {}, {"update opinion set content='改' where id=1"});
    } else if (way == "type") {
        runOn(path, {}, {"update readtext set qtypeid=4 where id=1"});
    } else if (way == "untracked") {
        runOn(path, {}, {"drop trigger revision_question_insert", added});
    } else {
        // The backup is cut back to version 3, and an older program's insert is added, before it
        // is restored.
        runOn(backup, {}, backToVersionThree(backup) << added);
        ScriptedDialogs dialogs;
        QCOMPARE(restoreThroughTheWindow(dialogs, backup), QStringList{"成功恢复数据！"});
    }
    const QSqlDatabase db = bank.open();
    QCOMPARE(SearchIndex::isCurrent(db), current);
    // In every row, revisions are tracked again once the bank is opened, including the row whose
    // trigger was dropped.
    QVERIFY(BankRevision::isTracked(db));
    if (current)
        QCOMPARE(fixture::valueIn(path, "select count(*) from search_rows"), fixture::valueIn(path, "select count(*) from question"));
    // The next search builds it afresh.
    QVERIFY(SearchIndex::ensureCurrent(db) != current);
    QVERIFY(SearchIndex::isCurrent(db));
    bank.close();
}

// Expands to the test executable's main, which runs the BankVersionTest slots.
KAIVORA_TEST_MAIN(BankVersionTest)
#include "test_bank_version.moc"

#include "store/bank_version.h"
#include "store/bank_revision.h"
#include "store/error.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include "store/sql_script.h"
#include "store/sqlite_connection.h"
#include <QFileInfo>

namespace {
// Step 1, the study record: one row per graded mock exam or chapter self-test (jilu) and
// its score per question type (jilu_tx). Totals are kept with each record as well, so
// that the chapter table and the trend are read without walking every type row.
const char* const kStudyRecord[] = {
    "create table if not exists jilu ("
    " id integer primary key autoincrement,"
    " kind text not null,"
    " at integer not null," // seconds since 1970, UTC
    " chapter integer,"
    " view text not null default '',"
    " minutes integer not null default 0,"
    " units integer not null,"
    " correct integer not null)",
    "create table if not exists jilu_tx ("
    " record integer not null references jilu(id),"
    " seq integer not null,"
    " type text not null,"
    " units integer not null,"
    " correct integer not null)",
    "create index if not exists jilu_kind on jilu(kind, chapter)",
    "create index if not exists jilu_tx_record on jilu_tx(record, seq)",
};

// Step 2, the daily review: the memory state of each question that entered it (fuxi)
// and every rating given (fuxi_log).
const char* const kReview[] = {
    "create table if not exists fuxi ("
    " qid integer primary key," // question.id
    " queued integer not null default 1,"
    " stability real not null default 0,"
    " difficulty real not null default 0,"
    " due integer not null," // seconds since 1970, UTC
    " interval integer not null default 0,"
    " reps integer not null default 0,"
    " lapses integer not null default 0,"
    " last_review integer,"
    " entered integer not null)",
    "create table if not exists fuxi_log ("
    " id integer primary key autoincrement,"
    " qid integer not null,"
    " at integer not null,"
    " day text not null," // the review day, yyyy-MM-dd
    " rating integer not null,"
    " interval integer not null,"
    " stability real not null,"
    " difficulty real not null)",
    // Today's queue and its count read this index alone.
    "create index if not exists fuxi_queue on fuxi(queued, due, qid)",
    "create index if not exists fuxi_log_question on fuxi_log(qid, id)",
    "create index if not exists fuxi_log_day on fuxi_log(day)",
};

// Step 3, the exam that was not submitted: one row of what the paper in sj needs to go on.
const char* const kExamResume[] = {
    "create table if not exists sj_resume (counts text not null, minutes integer not null, tid text not null,"
    " answer text not null default '', choices text not null default '', prompted text not null)",
};

// Step 4, a bank of a million questions: the exam draw reads its candidates from numbered
// lists (draw_pool, rebuilt whenever the questions changed: unit the tree id of the unit
// the paper draws from, 0 the whole bank; kind 1 to 4 as the paper's parts; seq from 0 in
// the bank's order) and finds groups by their type; the questions' revision tells the
// search index and the lists whether they are current (draw_pool_info, per unit).
const char* const kScale[] = {
    "create index if not exists readtext_type on readtext(qtypeid)",
    "create table if not exists draw_pool (unit integer not null, kind integer not null, seq integer not null,"
    " id integer not null, primary key (unit, kind, seq)) without rowid",
    "create table if not exists draw_pool_info (unit integer primary key, revision text not null)",
};

// Step 5, the exam season: the flag a candidate sets on a question of the paper to come
// back to (sj.bj, biaoji), the minutes the unfinished exam was given (sj_resume.total),
// and the settings' choice of paper: the unit it draws from (tree id, 0 the whole bank)
// and whether it follows the real exam's preset (ts_paper).
const char* const kExamSeason[] = {
    "alter table sj add column bj text not null default ''",
    "alter table sj_resume add column total integer not null default 90",
    "create table if not exists ts_paper (unit integer not null default 0, preset integer not null default 0)",
};

// Step 6, one question at a time: where the candidate stopped in each chapter of each
// view (zt_progress) and the latest answer to each question practised (zt_answer).
const char* const kDrillProgress[] = {
    "create table if not exists zt_progress ("
    " chapter integer not null," // tree.id
    " view text not null," // the mark the view filters by: '', 'scbt' or 'ct'
    " position integer not null default 0," // the step on show, 0 the first
    " at integer not null," // seconds since 1970, UTC
    " primary key (chapter, view))",
    "create table if not exists zt_answer ("
    " qid integer not null," // question.id
    " view text not null,"
    " chapter integer not null,"
    " ok integer not null," // 1 when the latest answer was right
    " at integer not null,"
    " primary key (qid, view))",
    "create index if not exists zt_answer_chapter on zt_answer(view, chapter)",
};

// Step 7, sync: every change of the candidate's own data, recorded as it is made so
// that it can follow the candidate to other computers. tb_event holds the changes in
// order, each stamped with the hybrid logical clock in tb_clock (milliseconds since 1970
// in the high bits, a counter in the low 16); tb_clock.applying is 1 while changes that
// came from another computer are written, which must not be recorded again. tb_mark
// keeps the clock of the latest change of each mark, so that the latest change wins;
// tb_qkey the content key of each question; tb_cursor how far each other computer's
// changes have been taken in; tb_sync this computer's own settings (its upload cursor);
// tb_pending changes that wait for their question to arrive.
const char* const kSyncLog[] = {
    "create table if not exists tb_event (seq integer primary key autoincrement, hlc integer not null,"
    " kind text not null, qid integer, body text not null default '')",
    "create table if not exists tb_clock (one integer primary key check (one = 1), hlc integer not null,"
    " applying integer not null default 0)",
    "insert or ignore into tb_clock (one, hlc) values (1, 0)",
    "create table if not exists tb_mark (qid integer not null, field text not null, hlc integer not null,"
    " primary key (qid, field))",
    "create table if not exists tb_qkey (qid integer primary key, qkey text not null)",
    "create index if not exists tb_qkey_key on tb_qkey (qkey)",
    "create table if not exists tb_cursor (device text primary key, seq integer not null)",
    "create table if not exists tb_sync (k text primary key, v text not null)",
    // Changes from elsewhere to questions this bank does not hold yet (their import has
    // not arrived): taken in once it has.
    "create table if not exists tb_pending (device text not null, seq integer not null, hlc integer not null,"
    " kind text not null, qkey text not null, body text not null, primary key (device, seq))",
    // The clock moves on before each change of the candidate's: never backwards, and
    // past every clock taken in from elsewhere.
    "create trigger if not exists tb_mark_scbt after update of scbt on question"
    " when (old.scbt = '1') <> (new.scbt = '1') and (select applying from tb_clock) = 0 begin"
    " update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16);"
    " insert into tb_event (hlc, kind, qid, body) select hlc, 'scbt', new.id, case new.scbt when '1' then '1' else '' end from tb_clock;"
    " insert or replace into tb_mark (qid, field, hlc) select new.id, 'scbt', hlc from tb_clock;"
    " end",
    "create trigger if not exists tb_mark_ct after update of ct on question"
    " when (old.ct = '1') <> (new.ct = '1') and (select applying from tb_clock) = 0 begin"
    " update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16);"
    " insert into tb_event (hlc, kind, qid, body) select hlc, 'ct', new.id, case new.ct when '1' then '1' else '' end from tb_clock;"
    " insert or replace into tb_mark (qid, field, hlc) select new.id, 'ct', hlc from tb_clock;"
    " end",
    "create trigger if not exists tb_rating after insert on fuxi_log"
    " when (select applying from tb_clock) = 0 begin"
    " update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16);"
    " insert into tb_event (hlc, kind, qid, body) select hlc, 'rating', new.qid, new.id from tb_clock;"
    " end",
    // A key follows its question's content: an edited or removed question is keyed anew.
    "create trigger if not exists tb_qkey_edit after update of content, answer, readtextid on question begin"
    " delete from tb_qkey where qid = old.id; end",
    "create trigger if not exists tb_qkey_gone after delete on question begin delete from tb_qkey where qid = old.id; end",
    "create trigger if not exists tb_qkey_option after insert on opinion begin delete from tb_qkey where qid = new.questionid; end",
    "create trigger if not exists tb_record after insert on jilu"
    " when (select applying from tb_clock) = 0 begin"
    " update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16);"
    " insert into tb_event (hlc, kind, qid, body) select hlc, 'record', null, new.id from tb_clock;"
    " end",
};

// Step 8, the unfinished exam follows the candidate: every change of it (sj_resume, and
// the answers and flags of the paper in sj) is recorded as a 'resume' change; what it
// changed to is read when the change goes, so only the latest one is sent. tb_mark's row
// (0, 'resume') keeps the clock of the latest change, here or taken in, so that the
// latest wins.
#define KAIVORA_RESUME_CHANGE \
    " when (select applying from tb_clock) = 0 begin" \
    " update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16);" \
    " insert into tb_event (hlc, kind, qid, body) select hlc, 'resume', null, '' from tb_clock;" \
    " insert or replace into tb_mark (qid, field, hlc) select 0, 'resume', hlc from tb_clock;" \
    " end"
const char* const kResumeSync[] = {
    "create trigger if not exists tb_resume_insert after insert on sj_resume" KAIVORA_RESUME_CHANGE,
    "create trigger if not exists tb_resume_update after update on sj_resume" KAIVORA_RESUME_CHANGE,
    "create trigger if not exists tb_resume_delete after delete on sj_resume" KAIVORA_RESUME_CHANGE,
    "create trigger if not exists tb_resume_answer after update of tjda, bj on sj" KAIVORA_RESUME_CHANGE,
};
#undef KAIVORA_RESUME_CHANGE

template <size_t N>
void run(const QSqlDatabase& db, const char* const (&statements)[N])
{
    for (const char* statement : statements)
        sql::exec(db, QString::fromLatin1(statement));
}

bool hasTable(const QSqlDatabase& db, const QString& name)
{
    return !sql::select(db, QStringLiteral("select 1 from sqlite_master where type = 'table' and name = ?"), {name}).isEmpty();
}

void addStudyRecord(const QSqlDatabase& db)
{
    run(db, kStudyRecord);
}

// Releases before this step created the tables at need; a bank that gains them here
// enters every question now in the wrong-question bank or among the favourites, due at once.
void addReview(const QSqlDatabase& db)
{
    const bool had = hasTable(db, QStringLiteral("fuxi"));
    run(db, kReview);
    if (had)
        return;
    const qint64 now = ReviewClock::now().toSecsSinceEpoch();
    sql::exec(db, QStringLiteral("insert or ignore into fuxi (qid, due, entered) select id, ?, ? from question where ct = '1' or scbt = '1'"),
              {now, now});
}

void addExamResume(const QSqlDatabase& db)
{
    run(db, kExamResume);
}

// A bank that gains the count now may have changed in any way since its search index
// was built: a new token leaves that index stale.
void addScale(const QSqlDatabase& db)
{
    run(db, kScale);
    BankRevision::track(db);
}

void addExamSeason(const QSqlDatabase& db)
{
    run(db, kExamSeason);
}

void addDrillProgress(const QSqlDatabase& db)
{
    run(db, kDrillProgress);
}

void addSyncLog(const QSqlDatabase& db)
{
    run(db, kSyncLog);
}

void addResumeSync(const QSqlDatabase& db)
{
    run(db, kResumeSync);
}

struct Step {
    int version;
    void (*run)(const QSqlDatabase& db);
};

// Never changed once released: a new table or column is a new step at the end.
const Step kSteps[] = {
    {1, addStudyRecord},
    {2, addReview},
    {3, addExamResume},
    {4, addScale},
    {5, addExamSeason},
    {6, addDrillProgress},
    {7, addSyncLog},
    {8, addResumeSync},
};

// A bank of this version whose triggers another program dropped (with the table they
// were on) counts again from a new token: what was built before is stale.
void restoreCount(const QSqlDatabase& db)
{
    if (BankVersion::of(db) < 4 || BankRevision::isTracked(db))
        return;
    try {
        sql::Transaction transaction(db);
        BankRevision::track(db);
        transaction.commit();
    } catch (const KaivoraError&) {
        // A bank that cannot be written keeps no count; all built from it then reads as stale.
    }
}

// Runs one step unless another connection ran it first: the version is read again
// under the write lock.
void runStep(const QSqlDatabase& db, const Step& step)
{
    sql::exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (BankVersion::of(db) < step.version) {
            step.run(db);
            sql::exec(db, QStringLiteral("PRAGMA user_version = %1").arg(step.version));
        }
        sql::exec(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // The step's own error is the one that matters; a failed rollback adds nothing.
        try {
            sql::exec(db, QStringLiteral("ROLLBACK"));
        } catch (const KaivoraError&) {
        }
        throw;
    }
}
}

namespace BankVersion {
int current()
{
    return std::end(kSteps)[-1].version;
}

int of(const QSqlDatabase& db)
{
    return sql::select(db, QStringLiteral("PRAGMA user_version")).first().value(0).toInt();
}

int of(const sqlite::Connection& file)
{
    return file.column(QStringLiteral("PRAGMA user_version")).value(0).toInt();
}

QString newerProblem(int version, const QString& subject)
{
    if (version <= current())
        return QString();
    return QStringLiteral("%1来自较新版本的 Kaivora（题库版本 %2，本程序支持到 %3），请先升级软件").arg(subject).arg(version).arg(current());
}

void bringUpTo(const QSqlDatabase& db, int target)
{
    const int version = of(db);
    if (const QString newer = newerProblem(version, QStringLiteral("题库")); !newer.isEmpty())
        throw KaivoraError(newer);
    for (const Step& step : kSteps)
        if (step.version > version && step.version <= target)
            runStep(db, step);
    restoreCount(db);
}

void bringUpToDate(const QSqlDatabase& db)
{
    bringUpTo(db, current());
}

void bringUpToDate(const QString& file)
{
    if (!QFileInfo(file).isFile())
        throw KaivoraError(QStringLiteral("题库文件不存在：%1").arg(file));
    const sql::FileConnection bank(QStringLiteral("steps"), file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    bringUpToDate(bank.db());
}

void create(const QSqlDatabase& db)
{
    sql::createSchema(db);
    bringUpToDate(db);
}
}

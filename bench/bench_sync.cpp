// The sync server at a training school's scale: a PostgreSQL server of the bench's own,
// set up by scripts/sync_server.sh and filled with 10,000 candidates of 2,000 events
// each. Measured on one connection each: one computer's sync of 500 new local and 500
// remote events against a plain select of those 1,000 rows, and a teacher's class report
// of 500 candidates against a plain select of the events it reads; and the server's
// bytes per event. The bank is opened as the program's sync opens it. bench_sync
// [CANDIDATES [EVENTS]] runs at a smaller scale.
#include "bench_support.h"
#include "review/fsrs.h"
#include "review/review_step.h"
#include "store/bank_connection.h"
#include "store/bank_version.h"
#include "store/marks.h"
#include "store/question_key.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "support/postgres_server.h"
#include "support/test_folder.h"
#include "synthetic_bank.h"
#include "sync/class_report.h"
#include "sync/local_changes.h"
#include "sync/sync_run.h"
#include "sync/sync_server.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace {
using bench::median;
using bench::timed;

constexpr int kClassSize = 500;
constexpr int kLocal = 500;
constexpr int kRemote = 500;
const QString kPassword = QStringLiteral("bench-password");
const QString kCandidate = QStringLiteral("c00001");
const QString kTeacher = QStringLiteral("teacher1");

// Classes of 500 in turn; the teacher teaches the first. Events of realistic kinds ten
// minutes apart, the last one now: ratings, favourites and wrong-question marks of 20,000
// questions, and now and then an exam or self-test with its scores.
QString fillStatement(int candidates, int events)
{
    return QStringLiteral(
               "set synchronous_commit = off;"
               "insert into kvsync.account (name, display, kind)"
               "  select format('c%s', lpad(i::text, 5, '0')), format('学员%s', i), 'candidate' from generate_series(1, %1) i;"
               "insert into kvsync.account (name, display, kind) values ('%3', '王老师', 'teacher');"
               "insert into kvsync.class (name) select format('%s班', k) from generate_series(1, (%1 + %4 - 1) / %4) k;"
               "insert into kvsync.member (class, account)"
               "  select c.id, format('c%s', lpad(i::text, 5, '0')) from generate_series(1, %1) i"
               "  join kvsync.class c on c.name = format('%s班', (i - 1) / %4 + 1);"
               "insert into kvsync.member (class, account) select id, '%3' from kvsync.class where name = '1班';"
               "insert into kvsync.event (account, device, seq, hlc, kind, qkey, body, stored)"
               "  select format('c%s', lpad(c::text, 5, '0')), md5('device' || c)::uuid, s, (t * 1000 + c % 1000) << 16, k.kind,"
               "    case when k.kind <> 'record' then md5('q' || (c * 7919 + s * 104729) % 20000) end,"
               "    case k.kind"
               "      when 'rating' then jsonb_build_object('at', t, 'day', to_char(to_timestamp(t), 'YYYY-MM-DD'), 'rating', 1 + s % 4,"
               "                                          'due', t + (s % 30) * 86400)"
               "      when 'record' then jsonb_build_object('kind', case when s % 3 = 0 then 'exam' else 'selftest' end, 'at', t,"
               "        'chapter', format('第%s章', s % 40 + 1), 'view', '', 'minutes', 30 + s % 90, 'score', s % 100, 'total', 100,"
               "        'types', jsonb_build_array(jsonb_build_array(1, 'A1型题', 60, s % 60), jsonb_build_array(2, 'X型题', 40, s % 40)))"
               "      else jsonb_build_object('on', s % 3 <> 0, 'chapter', format('第%s章', (c + s) % 40 + 1))"
               "    end,"
               "    to_timestamp(t)"
               "  from generate_series(1, %1) c cross join generate_series(1, %2) s"
               "  cross join lateral (select extract(epoch from now())::bigint - (%2 - s) * 600 as t,"
               "    case when s % 40 = 0 then 'record' when s % 20 < 10 then 'rating' when s % 20 < 15 then 'scbt' else 'ct' end as kind) k;")
        .arg(candidates)
        .arg(events)
        .arg(kTeacher)
        .arg(kClassSize);
}

SyncServer::Settings settings(const PostgresServer& server, const QString& account)
{
    SyncServer::Settings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = server.port();
    s.database = QStringLiteral("vazevad");
    s.account = account;
    s.timeoutSeconds = 600;
    return s;
}

// 500 changes of the candidate: favourites of 300 questions, 200 of them rated.
void changeLocally(const QSqlDatabase& bank, const fsrs::Scheduler& scheduler)
{
    const auto ids = sql::select(bank, QStringLiteral("select id from question order by id limit 300"));
    for (const QSqlRecord& row : ids)
        Marks::toggleFavourite(bank, row.value(0).toString(), [](bool) {});
    const QDateTime at = QDateTime::currentDateTime();
    sql::Transaction transaction(bank);
    for (int k = 0; k < kLocal - ids.size(); ++k) {
        const int qid = ids.at(k).value(0).toInt();
        ReviewSchedule::Card card = ReviewSchedule::card(bank, qid);
        card = ReviewStep::rate(scheduler, card, fsrs::Rating::Good, at, ReviewStep::seed(bank, qid, card.reps));
        ReviewSchedule::storeRating(bank, card, int(fsrs::Rating::Good), ReviewClock::dayOf(at));
    }
    transaction.commit();
}

// 500 events of the candidate's other computer about 500 other questions of the bank:
// wrong-question marks and ratings, stored as the administrator. Returns that computer's id.
QString changeElsewhere(PostgresServer& server, const QSqlDatabase& bank)
{
    QuestionKey::fillMissing(bank);
    const auto keys = sql::select(bank, QStringLiteral("select qkey from tb_qkey order by qid desc limit %1").arg(kRemote));
    QSqlQuery insert(server.admin());
    insert.prepare(QStringLiteral("insert into kvsync.event (account, device, seq, hlc, kind, qkey, body) values (?, cast(? as uuid), ?, ?, ?, ?, cast(? as jsonb))"));
    const QString device = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int k = 0; k < keys.size(); ++k) {
        const bool rating = k % 2 == 1;
        const QString body = rating ? QStringLiteral(R"({"at": %1, "day": "%2", "rating": 3, "due": %3})")
                                          .arg(now - 3600 + k)
                                          .arg(QDate::currentDate().toString(Qt::ISODate))
                                          .arg(now + 86400 * 3)
                                    : QStringLiteral(R"({"on": true, "chapter": "第1章"})");
        for (const QVariant& value : QVariantList{kCandidate, device, k + 1, ((now - 3600 + k) * 1000) << 16, rating ? QStringLiteral("rating") : QStringLiteral("ct"),
                                                  keys.at(k).value(0), body})
            insert.addBindValue(value);
        if (!insert.exec())
            qFatal("remote events: %s", qPrintable(insert.lastError().text()));
    }
    return device;
}

// A server of its own set up and filled as a training school's.
void fill(PostgresServer& server, int candidates, int events)
{
    // A server's memory, not a laptop's; the bench's own server may skip full pages in its log.
    for (const char* setting : {"shared_buffers = '2GB'", "max_wal_size = '16GB'", "full_page_writes = off", "maintenance_work_mem = '1GB'"})
        server.psql(QStringLiteral("alter system set ") + QLatin1String(setting));
    server.stop();
    server.start();
    server.script(QStringLiteral(SYNC_SERVER_SCRIPT), {QStringLiteral("setup")});
    QElapsedTimer clock;
    clock.start();
    // On the administrator's own connection: psql's runs are bounded, the fill is not.
    QSqlQuery admin(server.admin());
    for (const QString& statement : fillStatement(candidates, events).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!admin.exec(statement))
            qFatal("fill: %s", qPrintable(admin.lastError().text()));
    for (const char* table : {"event", "member", "account"})
        if (!admin.exec(QStringLiteral("vacuum analyze kvsync.") + QLatin1String(table)))
            qFatal("vacuum: %s", qPrintable(admin.lastError().text()));
    server.psql(QStringLiteral("create role %1 login password '%3' in role kaivora_candidate;"
                               "create role %2 login password '%3' in role kaivora_teacher")
                    .arg(kCandidate, kTeacher, kPassword));
    const QString rows = server.psqlValue(QStringLiteral("select count(*) from kvsync.event"));
    std::printf("%s events of %d candidates filled in %.0f s\n", qPrintable(rows), candidates, clock.elapsed() / 1000.0);
}

void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The figures appear as they come: the fill takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int candidates = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int events = argc > 2 ? std::atoi(argv[2]) : 2000;
    const fsrs::Scheduler scheduler;

    // The filled server is kept between runs (the fill takes many minutes); a fill that
    // did not finish is thrown away and done again.
    const QString kept = QStringLiteral(KAIVORA_BENCH_BANKS "/sync_server_%1_%2").arg(candidates).arg(events);
    const QString filledMark = kept + QStringLiteral(".filled");
    if (!QFile::exists(filledMark))
        QDir(kept).removeRecursively();
    QDir().mkpath(QStringLiteral(KAIVORA_BENCH_BANKS));
    PostgresServer server(kept);
    if (server.reused()) {
        // What earlier runs added: the candidate's other computers and bank copies, and
        // their dead rows, which would slow the candidate's reads from run to run.
        QSqlQuery admin(server.admin());
        for (const QString& statement : {QStringLiteral("delete from kvsync.event where account = '%1' and device <> md5('device1')::uuid").arg(kCandidate),
                                         QStringLiteral("vacuum analyze kvsync.event")})
            if (!admin.exec(statement))
                qFatal("clean-up: %s", qPrintable(admin.lastError().text()));
        std::printf("%s events of %d candidates kept from an earlier fill\n",
                    qPrintable(server.psqlValue(QStringLiteral("select count(*) from kvsync.event"))), candidates);
    } else {
        fill(server, candidates, events);
        QFile mark(filledMark);
        if (!mark.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(filledMark));
    }

    // The candidate's computer has taken in what the server held of it, then makes 500
    // changes while another of its computers makes 500.
    TestFolder folder;
    SyntheticBank().generate(folder.db());
    BankVersion::bringUpToDate(folder.db());
    {
        SyncServer candidate(settings(server, kCandidate), kPassword);
        SyncRun::run(folder.db(), candidate, scheduler);
    }
    changeLocally(folder.db(), scheduler);
    const QString elsewhere = changeElsewhere(server, folder.db());
    const QString device = LocalChanges::device(folder.db());
    folder.db().close();
    const QString before = folder.bankPath() + QStringLiteral(".before");
    copyFile(folder.bankPath(), before);

    SyncServer candidate(settings(server, kCandidate), kPassword);
    candidate.open();
    const QString sameRows = QStringLiteral("select seq, hlc, kind, coalesce(qkey, ''), cast(body as text) from kvsync.event"
                                            " where account = current_user::text collate \"default\" and device in (cast('%1' as uuid), cast('%2' as uuid))"
                                            " order by device, seq")
                                 .arg(device, elsewhere);
    const int runs = 7;
    QList<double> syncs, selects;
    SyncRun::Outcome outcome;
    // The bank opened as the program's sync opens it (its own connection, in WAL mode).
    BankConnection bank(QStringLiteral("bench-sync"));
    for (int run = 0; run < runs; ++run) {
        server.psql(QStringLiteral("delete from kvsync.event where device = '%1'").arg(device));
        bank.close();
        copyFile(before, folder.bankPath());
        QFile::remove(folder.bankPath() + QStringLiteral("-wal"));
        QFile::remove(folder.bankPath() + QStringLiteral("-shm"));
        const QSqlDatabase db = bank.open();
        if (QFileInfo(db.databaseName()) != QFileInfo(folder.bankPath()))
            qFatal("the sync opened %s", qPrintable(db.databaseName()));
        syncs << timed([&] { outcome = SyncRun::run(db, candidate, scheduler); });
        // The rows the sync sent and took.
        int read = 0;
        selects << timed([&] { read = candidate.rows(sameRows).size(); });
        if (run == 0)
            std::printf("sync sent %d, took %d; the select read %d rows\n", outcome.sent, outcome.taken, read);
    }
    const double sync = median(syncs), select = median(selects);
    std::printf("sync_ms=%.1f select_ms=%.1f ratio_sync_vs_select=%.2f\n", sync, select, sync / select);

    SyncServer teacher(settings(server, kTeacher), kPassword);
    teacher.open();
    QList<double> reports, plain;
    int shown = 0, read = 0;
    for (int run = 0; run < 3; ++run) {
        reports << timed([&] { shown = ClassReport::read(teacher).candidates.size(); });
        plain << timed([&] {
            read = teacher.rows(QStringLiteral("select account, hlc, kind, coalesce(qkey, ''), cast(body as text) from kvsync.event")).size();
        });
    }
    const double report = median(reports), reference = median(plain);
    std::printf("class report of %d candidates; the select read %d rows\n", shown, read);
    std::printf("class_ms=%.1f select_ms=%.1f ratio_class_vs_select=%.2f\n", report, reference, report / reference);

    // The rows with their long values (table), the indexes, and both together.
    const QStringList sizes = server.psqlValue(QStringLiteral("select pg_table_size('kvsync.event') || ' ' || pg_indexes_size('kvsync.event')"
                                                              " || ' ' || pg_total_relation_size('kvsync.event') || ' ' || count(*) from kvsync.event"))
                                  .split(QLatin1Char(' '));
    const double count = sizes.value(3).toDouble();
    std::printf("bytes_per_event_table=%.1f bytes_per_event_index=%.1f bytes_per_event_total=%.1f\n", sizes.value(0).toDouble() / count,
                sizes.value(1).toDouble() / count, sizes.value(2).toDouble() / count);
    return 0;
}

#include "sync/remote_changes.h"
#include "import/import_record.h"
#include "review/review_step.h"
#include "store/exam_resume_copy.h"
#include "store/marks.h"
#include "store/question_key.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {
QJsonObject bodyOf(const SyncEvent& e)
{
    return QJsonDocument::fromJson(e.body).object();
}

void applyMark(const QSqlDatabase& db, const SyncEvent& e, int qid)
{
    const auto kept = sql::select(db, QStringLiteral("select hlc from tb_mark where qid = ? and field = ?"), {qid, e.kind});
    if (!kept.isEmpty() && kept.first().value(0).toLongLong() >= e.hlc)
        return;
    sql::exec(db, QStringLiteral("insert or replace into tb_mark (qid, field, hlc) values (?, ?, ?)"), {qid, e.kind, e.hlc});
    Marks::setMark(db, qid, e.kind, bodyOf(e).value(QStringLiteral("on")).toBool());
}

// Returns whether the rating was new here.
bool applyRating(const QSqlDatabase& db, const SyncEvent& e, int qid)
{
    const QJsonObject body = bodyOf(e);
    const qint64 at = body.value(QStringLiteral("at")).toVariant().toLongLong();
    const int rating = body.value(QStringLiteral("rating")).toInt();
    if (rating < 1 || rating > 4)
        return false;
    if (!sql::select(db, QStringLiteral("select 1 from fuxi_log where qid = ? and at = ? and rating = ?"), {qid, at, rating}).isEmpty())
        return false;
    sql::exec(db, QStringLiteral("insert or ignore into fuxi (qid, queued, due, entered) values (?, 0, ?, ?)"), {qid, at, at});
    sql::exec(db, QStringLiteral("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (?, ?, ?, ?, 0, 0, 0)"),
              {qid, at, body.value(QStringLiteral("day")).toString(), rating});
    return true;
}

void applyRecord(const QSqlDatabase& db, const SyncEvent& e)
{
    const QJsonObject body = bodyOf(e);
    const QString kind = body.value(QStringLiteral("kind")).toString();
    const qint64 at = body.value(QStringLiteral("at")).toVariant().toLongLong();
    const int units = body.value(QStringLiteral("total")).toInt();
    const int correct = body.value(QStringLiteral("score")).toInt();
    if (!sql::select(db, QStringLiteral("select 1 from jilu where kind = ? and at = ? and units = ? and correct = ?"), {kind, at, units, correct}).isEmpty())
        return;
    const auto chapter = sql::select(db, QStringLiteral("select id from tree where nodename = ? order by id limit 1"),
                                     {body.value(QStringLiteral("chapter")).toString()});
    sql::exec(db, QStringLiteral("insert into jilu (kind, at, chapter, view, minutes, units, correct) values (?, ?, ?, ?, ?, ?, ?)"),
              {kind, at, chapter.isEmpty() ? QVariant() : chapter.first().value(0), body.value(QStringLiteral("view")).toString(),
               body.value(QStringLiteral("minutes")).toInt(), units, correct});
    const QVariant record = sql::select(db, QStringLiteral("select last_insert_rowid()")).first().value(0);
    for (const QJsonValue& t : body.value(QStringLiteral("types")).toArray()) {
        const QJsonArray type = t.toArray();
        sql::exec(db, QStringLiteral("insert into jilu_tx (record, seq, type, units, correct) values (?, ?, ?, ?, ?)"),
                  {record, type.at(0).toInt(), type.at(1).toString(), type.at(2).toInt(), type.at(3).toInt()});
    }
}
// The unfinished exam goes to its latest change, as a mark does.
void applyResume(const QSqlDatabase& db, const SyncEvent& e)
{
    const auto kept = sql::select(db, QStringLiteral("select hlc from tb_mark where qid = 0 and field = 'resume'"));
    if (!kept.isEmpty() && kept.first().value(0).toLongLong() >= e.hlc)
        return;
    sql::exec(db, QStringLiteral("insert or replace into tb_mark (qid, field, hlc) values (0, 'resume', ?)"), {e.hlc});
    // A paper with a question this bank lacks is not taken: nothing is offered to continue.
    ExamResumeCopy::take(db, e.body);
}

void setCursor(const QSqlDatabase& db, const QString& device, qint64 seq)
{
    sql::exec(db, QStringLiteral("insert or replace into tb_cursor (device, seq) values (?, ?)"), {device, seq});
}

// One change about a question this bank holds. Returns false when it holds none.
bool applyOne(const QSqlDatabase& db, const SyncEvent& e, QSet<int>& rated)
{
    const int qid = QuestionKey::find(db, e.qkey);
    if (qid == 0)
        return false;
    if (e.kind == QStringLiteral("rating")) {
        if (applyRating(db, e, qid))
            rated.insert(qid);
    } else if (e.kind == QStringLiteral("scbt") || e.kind == QStringLiteral("ct")) {
        applyMark(db, e, qid);
    }
    return true;
}

void applyRun(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QString& device, const QList<SyncEvent>& events)
{
    if (events.isEmpty())
        return;
    sql::Transaction transaction(db);
    // What is written here came from elsewhere: the bank's triggers must not record it again.
    sql::exec(db, QStringLiteral("update tb_clock set applying = 1"));
    QSet<int> rated;
    qint64 latest = 0;
    for (const SyncEvent& e : events) {
        latest = std::max(latest, e.hlc);
        if (e.kind == QStringLiteral("record")) {
            applyRecord(db, e);
        } else if (e.kind == QStringLiteral("resume")) {
            applyResume(db, e);
        } else if (!e.qkey.isEmpty() && !applyOne(db, e, rated)) {
            sql::exec(db, QStringLiteral("insert or ignore into tb_pending (device, seq, hlc, kind, qkey, body) values (?, ?, ?, ?, ?, ?)"),
                      {device, e.seq, e.hlc, e.kind, e.qkey, QString::fromUtf8(e.body)});
        }
    }
    for (const int qid : rated)
        ReviewStep::replay(db, scheduler, qid);
    sql::exec(db, QStringLiteral("update tb_clock set applying = 0, hlc = max(hlc, ?)"), {latest});
    setCursor(db, device, events.last().seq);
    transaction.commit();
}
}

namespace RemoteChanges {
QHash<QString, qint64> cursors(const QSqlDatabase& db)
{
    QHash<QString, qint64> result;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select device, seq from tb_cursor")))
        result.insert(row.value(0).toString(), row.value(1).toLongLong());
    return result;
}

void apply(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QString& device, const QList<SyncEvent>& events)
{
    // Imports are written by the import's own writer, each in its transaction; the
    // changes between them go in one transaction each, with the cursor.
    QList<SyncEvent> run;
    for (const SyncEvent& e : events) {
        if (e.kind != QStringLiteral("import")) {
            run.append(e);
            continue;
        }
        applyRun(db, scheduler, device, run);
        run.clear();
        ImportRecord::apply(db, e.body);
        // The changes after it may be about the questions it brought.
        QuestionKey::fillMissing(db);
        setCursor(db, device, e.seq);
    }
    applyRun(db, scheduler, device, run);
}

void takeWaiting(const QSqlDatabase& db, const fsrs::Scheduler& scheduler)
{
    if (sql::select(db, QStringLiteral("select 1 from tb_pending limit 1")).isEmpty())
        return;
    // A question may have come since by an import of this computer's own.
    QuestionKey::fillMissing(db);
    const auto rows = sql::select(db, QStringLiteral("select p.device, p.seq, p.hlc, p.kind, p.qkey, p.body from tb_pending p"
                                                     " where exists (select 1 from tb_qkey k where k.qkey = p.qkey) order by p.hlc"));
    if (rows.isEmpty())
        return;
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("update tb_clock set applying = 1"));
    QSet<int> rated;
    for (const QSqlRecord& r : rows) {
        const SyncEvent e{r.value(1).toLongLong(), r.value(2).toLongLong(), r.value(3).toString(), r.value(4).toString(), r.value(5).toString().toUtf8()};
        applyOne(db, e, rated);
        sql::exec(db, QStringLiteral("delete from tb_pending where device = ? and seq = ?"), {r.value(0), e.seq});
    }
    for (const int qid : rated)
        ReviewStep::replay(db, scheduler, qid);
    sql::exec(db, QStringLiteral("update tb_clock set applying = 0"));
    transaction.commit();
}
}

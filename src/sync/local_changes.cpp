#include "sync/local_changes.h"
#include "store/exam_resume_copy.h"
#include "store/question_key.h"
#include "store/sql.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {
QString setting(const QSqlDatabase& db, const QString& key)
{
    const auto rows = sql::select(db, QStringLiteral("select v from tb_sync where k = ?"), {key});
    return rows.isEmpty() ? QString() : rows.first().value(0).toString();
}

void setSetting(const QSqlDatabase& db, const QString& key, const QString& value)
{
    sql::exec(db, QStringLiteral("insert or replace into tb_sync (k, v) values (?, ?)"), {key, value});
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The changes after a seq, in one read, with the question's key and, for a change of a
// question, its body as it goes: a mark with the question's chapter, a rating as logged
// with the due moment it led to, for the class view (null when the rating is gone).
const QString kUnsent = QStringLiteral(
    "select e.seq, e.hlc, e.kind, e.qid, e.body, k.qkey, q.id,"
    " case e.kind when 'rating' then (select json_object('at', l.at, 'day', l.day, 'rating', l.rating, 'due', l.at + l.interval * 86400)"
    "                                 from fuxi_log l where l.id = cast(e.body as integer))"
    " else json_object('on', json(case e.body when '1' then 'true' else 'false' end), 'chapter', coalesce(t.nodename, '')) end"
    " from tb_event e left join tb_qkey k on k.qid = e.qid left join question q on q.id = e.qid"
    " left join readtext r on r.id = q.readtextid left join tree t on t.id = r.treeid"
    " where e.seq > ? order by e.seq limit ?");

// A graded exam or self-test with its scores per type; records are few, one read each.
class RecordBodies {
public:
    explicit RecordBodies(const QSqlDatabase& db)
        : record_(db, QStringLiteral("select j.kind, j.at, coalesce(t.nodename, ''), j.view, j.minutes, j.units, j.correct"
                                     " from jilu j left join tree t on t.id = j.chapter where j.id = ?"))
        , types_(db, QStringLiteral("select seq, type, units, correct from jilu_tx where record = ? order by seq"))
    {
    }

    QByteArray of(qint64 recordId)
    {
        const auto rows = record_.select({recordId});
        if (rows.isEmpty())
            return QByteArray();
        const QSqlRecord& r = rows.first();
        QJsonArray types;
        for (const QSqlRecord& t : types_.select({recordId}))
            types.append(QJsonArray{t.value(0).toInt(), t.value(1).toString(), t.value(2).toInt(), t.value(3).toInt()});
        return json({{QStringLiteral("kind"), r.value(0).toString()},
                     {QStringLiteral("at"), r.value(1).toLongLong()},
                     {QStringLiteral("chapter"), r.value(2).toString()},
                     {QStringLiteral("view"), r.value(3).toString()},
                     {QStringLiteral("minutes"), r.value(4).toInt()},
                     {QStringLiteral("score"), r.value(6).toInt()},
                     {QStringLiteral("total"), r.value(5).toInt()},
                     {QStringLiteral("types"), types}});
    }

private:
    sql::Statement record_;
    sql::Statement types_;
};

// Only the latest change of the unfinished exam goes, carrying the exam as it is now;
// the ones before it go as nothing.
qint64 latestResume(const QSqlDatabase& db)
{
    return sql::select(db, QStringLiteral("select coalesce(max(seq), 0) from tb_event where kind = 'resume'")).first().value(0).toLongLong();
}

// The change as it goes; one about a question not keyed yet gets its key after the read.
SyncEvent expand(const QSqlDatabase& db, const QSqlQuery& row, RecordBodies& records, qint64 resumeSeq)
{
    SyncEvent e;
    e.seq = row.value(0).toLongLong();
    e.hlc = row.value(1).toLongLong();
    e.kind = row.value(2).toString();
    const QString body = row.value(4).toString();
    if (e.kind == QStringLiteral("record")) {
        e.body = records.of(body.toLongLong());
    } else if (e.kind == QStringLiteral("import")) {
        e.body = body.toUtf8();
    } else if (e.kind == QStringLiteral("resume")) {
        e.body = e.seq == resumeSeq ? ExamResumeCopy::of(db) : QByteArray();
    } else if (!row.isNull(6)) {
        e.qkey = row.value(5).toString();
        e.body = row.value(7).toString().toUtf8();
    }
    return e;
}
}

namespace LocalChanges {
QString device(const QSqlDatabase& db)
{
    QString id = setting(db, QStringLiteral("device"));
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        setSetting(db, QStringLiteral("device"), id);
    }
    return id;
}

QList<SyncEvent> unsent(const QSqlDatabase& db, int limit)
{
    RecordBodies records(db);
    const qint64 resumeSeq = latestResume(db);
    QList<SyncEvent> events;
    QList<int> unkeyed;
    sql::Statement(db, kUnsent).each({sentThrough(db), limit}, [&](const QSqlQuery& row) {
        events.append(expand(db, row, records, resumeSeq));
        if (!events.last().body.isEmpty() && !row.isNull(6) && row.isNull(5))
            unkeyed.append(row.value(3).toInt());
        else
            unkeyed.append(0);
    });
    for (int k = 0; k < events.size(); ++k) {
        SyncEvent& e = events[k];
        if (unkeyed.at(k) != 0)
            e.qkey = QuestionKey::of(db, unkeyed.at(k));
        // A change of a question the bank no longer holds, or of a rating or record gone,
        // goes as nothing.
        if (e.body.isEmpty()
            || (e.qkey.isEmpty() && e.kind != QStringLiteral("record") && e.kind != QStringLiteral("import") && e.kind != QStringLiteral("resume")))
            e.kind.clear();
    }
    return events;
}

qint64 sentThrough(const QSqlDatabase& db)
{
    return setting(db, QStringLiteral("sent")).toLongLong();
}

bool hasUnsent(const QSqlDatabase& db)
{
    // The unfinished exam changes every minute and carries its whole paper: it goes with
    // the next other change, the regular sync or the one at exit, not after each answer.
    return sql::select(db, QStringLiteral("select coalesce((select seq from tb_event where kind <> 'resume' order by seq desc limit 1), 0)"
                                          " > coalesce((select cast(v as integer) from tb_sync where k = 'sent'), 0)"))
        .first()
        .value(0)
        .toBool();
}

void markSent(const QSqlDatabase& db, qint64 seq)
{
    setSetting(db, QStringLiteral("sent"), QString::number(seq));
}

void startNewDevice(const QSqlDatabase& db)
{
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("insert or replace into tb_cursor (device, seq) values (?, ?)"), {device(db), sentThrough(db)});
    setSetting(db, QStringLiteral("device"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    transaction.commit();
}
}

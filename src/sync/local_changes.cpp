#include "sync/local_changes.h"
#include "store/exam_resume_copy.h"
#include "store/question_key.h"
#include "store/sql.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

QString chapterOf(const QSqlDatabase& db, int qid)
{
    const auto rows = sql::select(db, QStringLiteral("select t.nodename from question q join readtext r on r.id = q.readtextid"
                                                     " join tree t on t.id = r.treeid where q.id = ?"),
                                  {qid});
    return rows.isEmpty() ? QString() : rows.first().value(0).toString();
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The rating as logged, with the due moment it led to for the class view.
QByteArray ratingBody(const QSqlDatabase& db, qint64 logId)
{
    const auto rows = sql::select(db, QStringLiteral("select l.at, l.day, l.rating, l.at + l.interval * 86400 from fuxi_log l where l.id = ?"), {logId});
    if (rows.isEmpty())
        return QByteArray();
    const QSqlRecord& r = rows.first();
    return json({{QStringLiteral("at"), r.value(0).toLongLong()},
                 {QStringLiteral("day"), r.value(1).toString()},
                 {QStringLiteral("rating"), r.value(2).toInt()},
                 {QStringLiteral("due"), r.value(3).toLongLong()}});
}

QByteArray recordBody(const QSqlDatabase& db, qint64 recordId)
{
    const auto rows = sql::select(db, QStringLiteral("select j.kind, j.at, coalesce(t.nodename, ''), j.view, j.minutes, j.units, j.correct"
                                                     " from jilu j left join tree t on t.id = j.chapter where j.id = ?"),
                                  {recordId});
    if (rows.isEmpty())
        return QByteArray();
    const QSqlRecord& r = rows.first();
    QJsonArray types;
    for (const QSqlRecord& t : sql::select(db, QStringLiteral("select seq, type, units, correct from jilu_tx where record = ? order by seq"), {recordId}))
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

// Only the latest change of the unfinished exam goes, carrying the exam as it is now;
// the ones before it go as nothing.
bool latestResume(const QSqlDatabase& db, qint64 seq)
{
    return sql::select(db, QStringLiteral("select max(seq) from tb_event where kind = 'resume'")).first().value(0).toLongLong() == seq;
}

SyncEvent expand(const QSqlDatabase& db, const QSqlRecord& row)
{
    SyncEvent e;
    e.seq = row.value(0).toLongLong();
    e.hlc = row.value(1).toLongLong();
    const QString kind = row.value(2).toString();
    const int qid = row.value(3).toInt();
    const QString body = row.value(4).toString();
    if (kind == QStringLiteral("record")) {
        e.body = recordBody(db, body.toLongLong());
    } else if (kind == QStringLiteral("import")) {
        e.body = body.toUtf8();
    } else if (kind == QStringLiteral("resume")) {
        e.body = latestResume(db, e.seq) ? ExamResumeCopy::of(db) : QByteArray();
    } else {
        e.qkey = QuestionKey::of(db, qid);
        if (e.qkey.isEmpty())
            return e;
        e.body = kind == QStringLiteral("rating")
            ? ratingBody(db, body.toLongLong())
            : json({{QStringLiteral("on"), body == QStringLiteral("1")}, {QStringLiteral("chapter"), chapterOf(db, qid)}});
    }
    if (!e.body.isEmpty())
        e.kind = kind;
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
    QList<SyncEvent> events;
    const auto rows = sql::select(db, QStringLiteral("select seq, hlc, kind, qid, body from tb_event where seq > ? order by seq limit ?"),
                                  {sentThrough(db), limit});
    for (const QSqlRecord& row : rows)
        events.append(expand(db, row));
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

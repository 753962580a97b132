#include "sync/remote_changes.h"
#include "import/import_record.h"
#include "review/review_step.h"
#include "store/exam_resume_copy.h"
#include "store/marks.h"
#include "store/question_key.h"
#include "store/sql.h"
#include "store/sync_log.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <algorithm>

namespace {
QJsonObject bodyOf(const SyncEvent& e)
{
    return QJsonDocument::fromJson(e.body).object();
}

qint64 number(const QJsonObject& body, const QString& name)
{
    return body.value(name).toVariant().toLongLong();
}
}

namespace RemoteChanges {
// The statements of one sync, and what one transaction gathers as it goes: each mark's
// latest change, written at its end, and the rated questions, replayed once each.
struct Intake::Work {
    // Each kind of change and how it is taken in; one about a question waits in
    // tb_pending while the bank does not hold the question. Imports are taken in apart,
    // each by the import's own writer in its own transaction.
    struct Kind {
        QString name;
        bool aboutQuestion;
        void (Work::*take)(const SyncEvent& e, int qid);
    };

    static const Kind* kindOf(const QString& name)
    {
        static const Kind kinds[] = {
            {QStringLiteral("scbt"), true, &Work::mark},
            {QStringLiteral("ct"), true, &Work::mark},
            {QStringLiteral("rating"), true, &Work::rating},
            {QStringLiteral("record"), false, &Work::record},
            {QStringLiteral("resume"), false, &Work::resume},
        };
        const auto found = std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind& kind) { return kind.name == name; });
        return found == std::end(kinds) ? nullptr : found;
    }

    Work(const QSqlDatabase& bank, const fsrs::Scheduler& rules)
        : db(bank)
        , scheduler(rules)
        , cursor(db, QStringLiteral("select seq from tb_cursor where device = ?"))
        , setCursor(db, QStringLiteral("insert or replace into tb_cursor (device, seq) values (?, ?)"))
        , questions(db, QStringLiteral("select k.value, (select min(qid) from tb_qkey where qkey = k.value) from json_each(?) k"))
        , wait(db, QStringLiteral("insert or ignore into tb_pending (device, seq, hlc, kind, qkey, body) values (?, ?, ?, ?, ?, ?)"))
        , waited(db, QStringLiteral("delete from tb_pending where device = ? and seq = ?"))
        , keepMarks(db, QStringLiteral("insert or replace into tb_mark (qid, field, hlc) select r.value ->> 0, r.value ->> 1, r.value ->> 2"
                                       " from json_each(?) r"))
        , enterReview(db, QStringLiteral("insert or ignore into fuxi (qid, queued, due, entered)"
                                         " select r.value ->> 0, 0, r.value ->> 1, r.value ->> 1 from json_each(?) r order by r.key"))
        , chapter(db, QStringLiteral("select id from tree where nodename = ? order by id limit 1"))
        , addRecord(db, QStringLiteral("insert into jilu (kind, at, chapter, view, minutes, units, correct) values (?, ?, ?, ?, ?, ?, ?)"))
        , addRecordType(db, QStringLiteral("insert into jilu_tx (record, seq, type, units, correct) values (?, ?, ?, ?, ?)"))
    {
    }

    QSqlDatabase db;
    const fsrs::Scheduler& scheduler;
    sql::Statement cursor, setCursor, questions, wait, waited, keepMarks, enterReview, chapter, addRecord, addRecordType;

    QHash<QString, int> qids;
    QHash<QPair<int, QString>, qint64> markClocks;
    QHash<QPair<int, QString>, bool> marks;
    // The ratings, logged all at once.
    QList<ReviewStep::Given> ratings;
    qint64 latest = 0;

    // Within the caller's transaction: what is written from here on came from elsewhere,
    // and the bank's triggers must not record it again. The questions of all the changes
    // and their marks' clocks are read at once.
    void begin(const QList<SyncEvent>& events)
    {
        SyncLog::setApplying(db, true);
        QJsonArray keys;
        for (const SyncEvent& e : events)
            if (!e.qkey.isEmpty())
                keys.append(e.qkey);
        qids.clear();
        questions.each({QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact))}, [this](const QSqlQuery& row) {
            if (!row.isNull(1))
                qids.insert(row.value(0).toString(), row.value(1).toInt());
        });
        markClocks.clear();
        if (qids.isEmpty())
            return;
        // Ids read from the bank itself.
        sql::Statement(db, QStringLiteral("select qid, field, hlc from tb_mark where qid in (%1)").arg(sql::idList(qids.values())))
            .each({}, [this](const QSqlQuery& row) { markClocks.insert({row.value(0).toInt(), row.value(1).toString()}, row.value(2).toLongLong()); });
    }

    // Returns false when the change waits for its question.
    bool take(const QString& device, const SyncEvent& e)
    {
        latest = std::max(latest, e.hlc);
        const Kind* kind = kindOf(e.kind);
        if (!kind || (kind->aboutQuestion && e.qkey.isEmpty()))
            return true;
        const int qid = kind->aboutQuestion ? qids.value(e.qkey) : 0;
        if (kind->aboutQuestion && qid == 0) {
            wait.exec({device, e.seq, e.hlc, e.kind, e.qkey, QString::fromUtf8(e.body)});
            return false;
        }
        (this->*kind->take)(e, qid);
        return true;
    }

    // The ratings, the marks at their latest changes, the rated questions' schedules
    // computed again.
    void finish()
    {
        // A rated question is in the schedule from its first rating on.
        QJsonArray entered;
        for (const ReviewStep::Given& g : ratings)
            entered.append(QJsonArray{g.qid, g.at});
        if (!entered.isEmpty())
            enterReview.exec({QString::fromUtf8(QJsonDocument(entered).toJson(QJsonDocument::Compact))});
        QList<Marks::MarkChange> changes;
        QJsonArray clocks;
        for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
            clocks.append(QJsonArray{it.key().first, it.key().second, markClocks.value(it.key())});
            changes.append({it.key().first, it.key().second, it.value()});
        }
        if (!changes.isEmpty())
            keepMarks.exec({QString::fromUtf8(QJsonDocument(clocks).toJson(QJsonDocument::Compact))});
        Marks::setMarks(db, changes);
        ReviewStep::logAndReplay(db, scheduler, ratings);
        sql::exec(db, QStringLiteral("update tb_clock set applying = 0, hlc = max(hlc, ?)"), {latest});
        marks.clear();
        ratings.clear();
        latest = 0;
    }

    // One computer's changes between two imports: one transaction with the cursor.
    void run(const QString& device, const QList<SyncEvent>& events)
    {
        if (events.isEmpty())
            return;
        sql::Transaction transaction(db);
        begin(events);
        for (const SyncEvent& e : events)
            take(device, e);
        finish();
        setCursor.exec({device, events.last().seq});
        transaction.commit();
    }

    void mark(const SyncEvent& e, int qid)
    {
        const QPair<int, QString> key{qid, e.kind};
        if (markClocks.contains(key) && markClocks.value(key) >= e.hlc)
            return;
        markClocks.insert(key, e.hlc);
        marks.insert(key, bodyOf(e).value(QStringLiteral("on")).toBool());
    }

    void rating(const SyncEvent& e, int qid)
    {
        const QJsonObject body = bodyOf(e);
        const qint64 at = number(body, QStringLiteral("at"));
        const int rating = body.value(QStringLiteral("rating")).toInt();
        if (rating < 1 || rating > 4)
            return;
        ratings.append({qid, at, body.value(QStringLiteral("day")).toString(), rating});
    }

    // The unfinished exam goes to its latest change, as a mark does.
    void resume(const SyncEvent& e, int)
    {
        const auto kept = sql::select(db, QStringLiteral("select hlc from tb_mark where qid = 0 and field = 'resume'"));
        if (!kept.isEmpty() && kept.first().value(0).toLongLong() >= e.hlc)
            return;
        sql::exec(db, QStringLiteral("insert or replace into tb_mark (qid, field, hlc) values (0, 'resume', ?)"), {e.hlc});
        // A paper with a question this bank lacks is not taken: nothing is offered to continue.
        ExamResumeCopy::take(db, e.body);
    }

    void record(const SyncEvent& e, int)
    {
        const QJsonObject body = bodyOf(e);
        const auto chapters = chapter.select({body.value(QStringLiteral("chapter")).toString()});
        addRecord.exec({body.value(QStringLiteral("kind")).toString(), number(body, QStringLiteral("at")),
                        chapters.isEmpty() ? QVariant() : chapters.first().value(0), body.value(QStringLiteral("view")).toString(),
                        body.value(QStringLiteral("minutes")).toInt(), body.value(QStringLiteral("total")).toInt(),
                        body.value(QStringLiteral("score")).toInt()});
        const qint64 id = addRecord.lastInsertId();
        for (const QJsonValue& t : body.value(QStringLiteral("types")).toArray()) {
            const QJsonArray type = t.toArray();
            addRecordType.exec({id, type.at(0).toInt(), type.at(1).toString(), type.at(2).toInt(), type.at(3).toInt()});
        }
    }
};

QHash<QString, qint64> cursors(const QSqlDatabase& db)
{
    QHash<QString, qint64> result;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select device, seq from tb_cursor")))
        result.insert(row.value(0).toString(), row.value(1).toLongLong());
    return result;
}

Intake::Intake(const QSqlDatabase& db, const fsrs::Scheduler& scheduler)
    : work_(std::make_unique<Work>(db, scheduler))
{
}

Intake::~Intake() = default;

void Intake::apply(const QString& device, const QList<SyncEvent>& events)
{
    Work& w = *work_;
    const auto kept = w.cursor.select({device});
    const qint64 through = kept.isEmpty() ? 0 : kept.first().value(0).toLongLong();
    QList<SyncEvent> run;
    for (const SyncEvent& e : events) {
        // Taken in before: a change is known by its computer and number, never by its looks.
        if (e.seq <= through)
            continue;
        if (e.kind != QStringLiteral("import")) {
            run.append(e);
            continue;
        }
        w.run(device, run);
        run.clear();
        ImportRecord::apply(w.db, e.body);
        // The changes after it may be about the questions it brought.
        QuestionKey::fillMissing(w.db);
        w.setCursor.exec({device, e.seq});
    }
    w.run(device, run);
}

void Intake::takeWaiting()
{
    Work& w = *work_;
    QStringList devices;
    QList<SyncEvent> events;
    sql::Statement(w.db, QStringLiteral("select p.device, p.seq, p.hlc, p.kind, p.qkey, p.body from tb_pending p"
                                        " where exists (select 1 from tb_qkey k where k.qkey = p.qkey) order by p.hlc"))
        .each({}, [&](const QSqlQuery& r) {
            devices.append(r.value(0).toString());
            events.append({r.value(1).toLongLong(), r.value(2).toLongLong(), r.value(3).toString(), r.value(4).toString(), r.value(5).toString().toUtf8()});
        });
    if (events.isEmpty())
        return;
    sql::Transaction transaction(w.db);
    w.begin(events);
    for (int k = 0; k < events.size(); ++k)
        if (w.take(devices.at(k), events.at(k)))
            w.waited.exec({devices.at(k), events.at(k).seq});
    w.finish();
    transaction.commit();
}
}

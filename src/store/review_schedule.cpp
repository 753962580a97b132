#include "store/review_schedule.h"
#include "store/error.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace ReviewSchedule {
namespace {
constexpr int kMasteredInterval = 21;
constexpr int kMasteredRun = 3;

// Ids come from the bank or were checked as numbers: safe to join into a list.
qint64 seconds(const QDateTime& moment)
{
    return moment.toSecsSinceEpoch();
}

qint64 endOf(const QDate& day)
{
    return seconds(ReviewClock::startOf(day.addDays(1)));
}

void enter(const QSqlDatabase& db, const QList<int>& ids, bool dueNow)
{
    if (ids.isEmpty())
        return;
    const qint64 now = seconds(ReviewClock::now());
    const QString list = sql::idList(ids);
    sql::exec(db, QStringLiteral("insert or ignore into fuxi (qid, due, entered) select id, ?, ? from question where id in (") + list + ')',
              {now, now});
    if (dueNow)
        sql::exec(db, QStringLiteral("update fuxi set queued = 1, due = min(due, ?) where qid in (") + list + ')', {now});
    else
        sql::exec(db, QStringLiteral("update fuxi set queued = 1 where qid in (") + list + ')');
}

// "12,7,40" read digit by digit: thousands of ids without a string each.
QList<int> numbers(const QString& list)
{
    QList<int> ids;
    ids.reserve(int(list.size() / 4));
    int value = -1;
    for (QChar c : list) {
        if (c.isDigit()) {
            value = (value < 0 ? 0 : value * 10) + c.digitValue();
        } else if (value >= 0) {
            ids.append(value);
            value = -1;
        }
    }
    if (value >= 0)
        ids.append(value);
    return ids;
}
}

void enterWrong(const QSqlDatabase& db, const QList<int>& ids)
{
    enter(db, ids, true);
}

void enterFavourite(const QSqlDatabase& db, int id)
{
    enterFavourites(db, {id});
}

void enterFavourites(const QSqlDatabase& db, const QList<int>& ids)
{
    enter(db, ids, false);
}

void leaveUnmarked(const QSqlDatabase& db, const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    const QString list = sql::idList(ids);
    sql::exec(db, QStringLiteral("update fuxi set queued = 0 where queued = 1 and qid in (") + list
                      + QStringLiteral(") and qid not in (select id from question where id in (") + list
                      + QStringLiteral(") and (ct = '1' or scbt = '1'))"));
}

int dueCount(const QSqlDatabase& db, const QDate& day)
{
    return sql::select(db, QStringLiteral("select count(*) from fuxi where queued = 1 and due < ?"), {endOf(day)}).first().value(0).toInt();
}

void leave(const QSqlDatabase& db, int id)
{
    sql::exec(db, QStringLiteral("update fuxi set queued = 0 where qid = ?"), {id});
}

QueueHead queueHead(const QSqlDatabase& db, const QDate& day, const QList<int>& passed)
{
    const qint64 end = endOf(day);
    const QString open = passed.isEmpty() ? QString() : QStringLiteral(" and qid not in (") + sql::idList(passed) + ')';
    const QSqlRecord row = sql::select(db,
                                       QStringLiteral("select count(*), (select qid from fuxi where queued = 1 and due < ?%1 order by due, qid limit 1)"
                                                      " from fuxi where queued = 1 and due < ?%1")
                                           .arg(open),
                                       {end, end})
                               .first();
    return {row.value(0).toInt(), row.value(1).toInt()};
}

QList<int> dueAmong(const QSqlDatabase& db, const QDate& day, const QList<int>& ids)
{
    if (ids.isEmpty())
        return {};
    const auto rows = sql::select(db, QStringLiteral("select group_concat(qid) from fuxi where queued = 1 and due < ? and qid in (") + sql::idList(ids) + ')',
                                  {endOf(day)});
    return numbers(rows.first().value(0).toString());
}

QDateTime nextDue(const QSqlDatabase& db)
{
    const auto rows = sql::select(db, QStringLiteral("select min(due) from fuxi where queued = 1"));
    if (rows.first().isNull(0))
        return {};
    return QDateTime::fromSecsSinceEpoch(rows.first().value(0).toLongLong());
}

Card card(const QSqlDatabase& db, int qid)
{
    const auto rows = sql::select(db, QStringLiteral("select * from fuxi where qid = ?"), {qid});
    if (rows.isEmpty())
        throw KaivoraError(QStringLiteral("试题 %1 不在复习计划中").arg(qid));
    const QSqlRecord& row = rows.first();
    Card c;
    c.qid = qid;
    c.queued = row.value(QStringLiteral("queued")).toInt() == 1;
    c.stability = row.value(QStringLiteral("stability")).toDouble();
    c.difficulty = row.value(QStringLiteral("difficulty")).toDouble();
    c.due = QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("due")).toLongLong());
    c.interval = row.value(QStringLiteral("interval")).toInt();
    c.reps = row.value(QStringLiteral("reps")).toInt();
    c.lapses = row.value(QStringLiteral("lapses")).toInt();
    if (!row.isNull(QStringLiteral("last_review")))
        c.lastReview = QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("last_review")).toLongLong());
    return c;
}

void storeCard(const QSqlDatabase& db, const Card& c)
{
    storeCards(db, {c});
}

void storeCards(const QSqlDatabase& db, const QList<Card>& cards)
{
    if (cards.isEmpty())
        return;
    // All of them in one statement, bound as one JSON array of rows.
    QJsonArray rows;
    for (const Card& c : cards)
        rows.append(QJsonArray{c.qid, c.stability, c.difficulty, seconds(c.due), c.interval, c.reps, c.lapses, seconds(c.lastReview)});
    sql::exec(db,
              QStringLiteral("update fuxi set stability = c.value ->> 1, difficulty = c.value ->> 2, due = c.value ->> 3, interval = c.value ->> 4,"
                             " reps = c.value ->> 5, lapses = c.value ->> 6, last_review = c.value ->> 7 from json_each(?) c"
                             " where fuxi.qid = c.value ->> 0"),
              {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
}

void storeRating(const QSqlDatabase& db, const Card& c, int rating, const QDate& day)
{
    storeCard(db, c);
    sql::exec(db,
              QStringLiteral("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (?, ?, ?, ?, ?, ?, ?)"),
              {c.qid, seconds(c.lastReview), day.toString(Qt::ISODate), rating, c.interval, c.stability, c.difficulty});
}

QList<int> mastered(const QSqlDatabase& db)
{
    const auto rows = sql::select(
        db,
        QStringLiteral("select group_concat(f.qid) from fuxi f join question q on q.id = f.qid"
                       " where q.ct = '1' and f.interval >= ? and f.reps >= ?"
                       " and (select count(*) from (select rating from fuxi_log l where l.qid = f.qid order by l.id desc limit ?)"
                       "      where rating > 1) = ?"),
        {kMasteredInterval, kMasteredRun, kMasteredRun, kMasteredRun});
    return numbers(rows.first().value(0).toString());
}

QVector<ReviewDay> reviewsPerDay(const QSqlDatabase& db, const QDate& first, const QDate& last)
{
    QVector<ReviewDay> days;
    const auto rows = sql::select(db,
                                  QStringLiteral("select day, count(*), sum(rating > 1) from fuxi_log where day between ? and ?"
                                                 " group by day order by day"),
                                  {first.toString(Qt::ISODate), last.toString(Qt::ISODate)});
    for (const QSqlRecord& row : rows)
        days.append({QDate::fromString(row.value(0).toString(), Qt::ISODate), row.value(1).toInt(), row.value(2).toInt()});
    return days;
}

QVector<int> forecast(const QSqlDatabase& db, const QDate& today, int days)
{
    QVector<int> counts(days, 0);
    if (days <= 0)
        return counts;
    QVector<qint64> ends;
    for (int d = 0; d < days; ++d)
        ends.append(endOf(today.addDays(d)));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("select due from fuxi where queued = 1 and due < ? order by due"));
    query.addBindValue(ends.last());
    if (!query.exec())
        throw KaivoraError(query.lastError().text());
    int d = 0;
    while (query.next()) {
        const qint64 due = query.value(0).toLongLong();
        while (due >= ends.at(d))
            ++d;
        ++counts[d];
    }
    return counts;
}
}

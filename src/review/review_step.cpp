#include "review/review_step.h"
#include "store/question_key.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace ReviewStep {
namespace {
std::uint32_t seedOf(const QString& key, int reps)
{
    return std::uint32_t(key.left(8).toUInt(nullptr, 16)) * 2654435761U + std::uint32_t(reps);
}
}

std::uint32_t seed(const QSqlDatabase& db, int qid, int reps)
{
    return seedOf(QuestionKey::of(db, qid), reps);
}

ReviewSchedule::Card rate(const fsrs::Scheduler& scheduler, ReviewSchedule::Card card, fsrs::Rating rating, const QDateTime& at,
                          std::uint32_t seed)
{
    const QDate day = ReviewClock::dayOf(at);
    const fsrs::Memory memory{card.stability, card.difficulty};
    const int elapsed = card.lastReview.isValid() ? int(ReviewClock::dayOf(card.lastReview).daysTo(day)) : 0;
    const fsrs::Outcome outcome = scheduler.review(memory, std::max(0, elapsed), rating, seed);
    if (rating == fsrs::Rating::Again && !memory.isNew())
        ++card.lapses;
    card.stability = outcome.memory.stability;
    card.difficulty = outcome.memory.difficulty;
    card.interval = outcome.interval;
    card.due = ReviewClock::startOf(day.addDays(outcome.interval));
    card.lastReview = at;
    ++card.reps;
    return card;
}

namespace {
// One rating of a question as the replay sees it: logged already (id) or new.
struct Entry {
    qint64 id = 0;
    qint64 at = 0;
    QString day;
    int rating = 0;
    int interval = 0;
    double stability = 0;
    double difficulty = 0;
};

QString compact(const QJsonArray& rows)
{
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}
}

void logAndReplay(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QList<Given>& given)
{
    if (given.isEmpty())
        return;
    QMap<int, QList<Entry>> ratings;
    for (const Given& g : given)
        ratings[g.qid];
    // Ids read from the bank itself.
    const QString list = sql::idList(ratings.keys());
    QHash<int, QString> keys;
    sql::Statement(db, QStringLiteral("select qid, qkey from tb_qkey where qid in (%1)").arg(list)).each({}, [&](const QSqlQuery& row) {
        keys.insert(row.value(0).toInt(), row.value(1).toString());
    });
    sql::Statement(db, QStringLiteral("select qid, id, at, day, rating, interval, stability, difficulty from fuxi_log where qid in (%1)"
                                      " order by qid, at, id")
                           .arg(list))
        .each({}, [&](const QSqlQuery& row) {
            ratings[row.value(0).toInt()].append({row.value(1).toLongLong(), row.value(2).toLongLong(), row.value(3).toString(), row.value(4).toInt(),
                                                  row.value(5).toInt(), row.value(6).toDouble(), row.value(7).toDouble()});
        });
    // The new ones come after those logged at the same moment, as their ids will.
    for (const Given& g : given)
        ratings[g.qid].append({0, g.at, g.day, g.rating, 0, 0, 0});
    QJsonArray logged, changed;
    QList<ReviewSchedule::Card> cards;
    for (auto it = ratings.begin(); it != ratings.end(); ++it) {
        const int qid = it.key();
        if (!keys.contains(qid))
            keys.insert(qid, QuestionKey::of(db, qid));
        QList<Entry>& entries = it.value();
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
        ReviewSchedule::Card card;
        card.qid = qid;
        for (const Entry& e : entries) {
            card = rate(scheduler, card, fsrs::Rating(e.rating), QDateTime::fromSecsSinceEpoch(e.at), seedOf(keys.value(qid), card.reps));
            if (e.id == 0)
                logged.append(QJsonArray{qid, e.at, e.day, e.rating, card.interval, card.stability, card.difficulty});
            else if (e.interval != card.interval || e.stability != card.stability || e.difficulty != card.difficulty)
                changed.append(QJsonArray{e.id, card.interval, card.stability, card.difficulty});
        }
        cards.append(card);
    }
    // Among new ratings of one question at one moment the order given stays, in their ids too.
    sql::exec(db,
              QStringLiteral("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) select r.value ->> 0, r.value ->> 1,"
                             " r.value ->> 2, r.value ->> 3, r.value ->> 4, r.value ->> 5, r.value ->> 6 from json_each(?) r order by r.key"),
              {compact(logged)});
    if (!changed.isEmpty())
        sql::exec(db,
                  QStringLiteral("update fuxi_log set interval = r.value ->> 1, stability = r.value ->> 2, difficulty = r.value ->> 3"
                                 " from json_each(?) r where fuxi_log.id = r.value ->> 0"),
                  {compact(changed)});
    ReviewSchedule::storeCards(db, cards);
}
}

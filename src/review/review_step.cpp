#include "review/review_step.h"
#include "store/question_key.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include <QHash>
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

void replay(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QList<int>& qids)
{
    if (qids.isEmpty())
        return;
    // Ids read from the bank itself.
    const QString list = sql::idList(qids);
    QHash<int, QString> keys;
    sql::Statement(db, QStringLiteral("select qid, qkey from tb_qkey where qid in (%1)").arg(list)).each({}, [&](const QSqlQuery& row) {
        keys.insert(row.value(0).toInt(), row.value(1).toString());
    });
    for (const int qid : qids)
        if (!keys.contains(qid))
            keys.insert(qid, QuestionKey::of(db, qid));
    QJsonArray logged;
    QList<ReviewSchedule::Card> cards;
    sql::Statement(db, QStringLiteral("select qid, id, at, rating from fuxi_log where qid in (%1) order by qid, at, id").arg(list)).each({}, [&](const QSqlQuery& row) {
        const int qid = row.value(0).toInt();
        if (cards.isEmpty() || cards.last().qid != qid) {
            ReviewSchedule::Card fresh;
            fresh.qid = qid;
            cards.append(fresh);
        }
        ReviewSchedule::Card& card = cards.last();
        card = rate(scheduler, card, fsrs::Rating(row.value(3).toInt()), QDateTime::fromSecsSinceEpoch(row.value(2).toLongLong()),
                    seedOf(keys.value(qid), card.reps));
        logged.append(QJsonArray{row.value(1).toLongLong(), card.interval, card.stability, card.difficulty});
    });
    sql::exec(db,
              QStringLiteral("update fuxi_log set interval = r.value ->> 1, stability = r.value ->> 2, difficulty = r.value ->> 3"
                             " from json_each(?) r where fuxi_log.id = r.value ->> 0"),
              {QString::fromUtf8(QJsonDocument(logged).toJson(QJsonDocument::Compact))});
    ReviewSchedule::storeCards(db, cards);
}
}

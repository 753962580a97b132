#include "review/review_step.h"
#include "store/question_key.h"
#include "store/review_clock.h"
#include "store/sql.h"
#include <algorithm>

namespace ReviewStep {
std::uint32_t seed(const QSqlDatabase& db, int qid, int reps)
{
    const QString key = QuestionKey::of(db, qid);
    return std::uint32_t(key.left(8).toUInt(nullptr, 16)) * 2654435761U + std::uint32_t(reps);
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

void replay(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, int qid)
{
    ReviewSchedule::Card card = ReviewSchedule::card(db, qid);
    card.stability = card.difficulty = 0;
    card.interval = card.reps = card.lapses = 0;
    card.lastReview = QDateTime();
    const auto ratings = sql::select(db, QStringLiteral("select id, at, rating from fuxi_log where qid = ? order by at, id"), {qid});
    if (ratings.isEmpty())
        return;
    for (const QSqlRecord& row : ratings) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(row.value(1).toLongLong());
        card = rate(scheduler, card, fsrs::Rating(row.value(2).toInt()), at, seed(db, qid, card.reps));
        sql::exec(db, QStringLiteral("update fuxi_log set interval = ?, stability = ?, difficulty = ? where id = ?"),
                  {card.interval, card.stability, card.difficulty, row.value(0)});
    }
    ReviewSchedule::storeCard(db, card);
}
}

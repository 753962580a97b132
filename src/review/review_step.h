#pragma once
#include "review/fsrs.h"
#include "store/review_schedule.h"
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <cstdint>

// One rating applied to a question's card: the one rule of a review sitting and of the
// schedule computed again from every rating a question was given, on any computer.
namespace ReviewStep {
// The spread of the interval depends on the question's content key and its review
// count, never on the bank's id, so that every computer reaches the same schedule.
std::uint32_t seed(const QSqlDatabase& db, int qid, int reps);
ReviewSchedule::Card rate(const fsrs::Scheduler& scheduler, ReviewSchedule::Card card, fsrs::Rating rating, const QDateTime& at,
                          std::uint32_t seed);
// Each question's card computed again from all its ratings in time order; each logged
// rating gets the interval and memory it led to. One read for all the questions.
void replay(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QList<int>& qids);
}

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
// A rating given on another computer.
struct Given {
    int qid = 0;
    qint64 at = 0; // seconds since 1970
    QString day;   // the review day, yyyy-MM-dd
    int rating = 0;
};
// Logs the ratings (in the order given, each question already in the schedule) and
// computes each rated question's card again from all its ratings in time order: every
// logged rating holds the interval and memory it led to, and only those that changed
// are written again. One read for all the questions.
void logAndReplay(const QSqlDatabase& db, const fsrs::Scheduler& scheduler, const QList<Given>& given);
}

#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QVector>

// The daily review's schedule: the memory state of every question that entered it
// (fuxi) and every rating given (fuxi_log), in tables of their own in the bank, so
// that backup and restore carry them. Questions enter when answered wrong in a self-test
// or a mock exam and when they become favourites; they leave the queue, keeping their
// history, when they are neither in the wrong-question bank nor favourites any more.
namespace ReviewSchedule {

struct Card {
    int qid = 0;
    bool queued = false;
    double stability = 0; // 0 until the first review
    double difficulty = 0;
    QDateTime due;
    int interval = 0; // whole days given by the last rating
    int reps = 0;
    int lapses = 0;
    QDateTime lastReview; // invalid before the first review
};

// Answered wrong: in the queue and due today, its history kept. No transaction of its
// own, so that a grading runs it inside its own.
void enterWrong(const QSqlDatabase& db, const QList<int>& ids);
// Became a favourite: in the queue; a question already scheduled keeps its due day.
void enterFavourite(const QSqlDatabase& db, int id);
void enterFavourites(const QSqlDatabase& db, const QList<int>& ids);
// Marks of these questions were cleared: each that is neither in the wrong-question
// bank nor a favourite leaves the queue.
void leaveUnmarked(const QSqlDatabase& db, const QList<int>& ids);
// Out of the queue whatever its marks, its history kept: a question the page cannot show.
void leave(const QSqlDatabase& db, int id);

// Questions in the queue due before the given review day ends.
int dueCount(const QSqlDatabase& db, const QDate& day);
// Today's queue as a sitting reads it at each step: how many are due and which comes first
// (0 when none), in one statement on the queue's index. The passed questions (left
// unanswered in this sitting) are neither counted nor offered.
struct QueueHead {
    int due = 0;
    int first = 0;
};
QueueHead queueHead(const QSqlDatabase& db, const QDate& day, const QList<int>& passed = {});
// Those of the given questions that are in the queue and due by the day's end.
QList<int> dueAmong(const QSqlDatabase& db, const QDate& day, const QList<int>& ids);
// The earliest due moment in the queue; invalid when the queue is empty.
QDateTime nextDue(const QSqlDatabase& db);

// Throws when the question has never entered the schedule.
Card card(const QSqlDatabase& db, int qid);
// Stores the card's memory and schedule alone.
void storeCard(const QSqlDatabase& db, const Card& card);
void storeCards(const QSqlDatabase& db, const QList<Card>& cards);
// Stores the card after a rating (1 again … 4 easy) and logs it for the given review day.
void storeRating(const QSqlDatabase& db, const Card& card, int rating, const QDate& day);

// Questions of the wrong-question bank rated right on each of their last three reviews
// and now at an interval of at least 21 days.
QList<int> mastered(const QSqlDatabase& db);

struct ReviewDay {
    QDate day;
    int reviews = 0;
    int right = 0;
};
// The days from first to last with at least one review, in order.
QVector<ReviewDay> reviewsPerDay(const QSqlDatabase& db, const QDate& first, const QDate& last);
// Questions of the queue falling due on each of the next days from today; what is
// overdue counts for today.
QVector<int> forecast(const QSqlDatabase& db, const QDate& today, int days);
}

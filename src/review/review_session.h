#pragma once
#include "review/fsrs.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class PageView;

// One sitting of the daily review in the page view: today's due questions one at a
// time (a case or matching group as a whole), drawn as the chapter page draws them.
// The candidate answers, submits, sees right or wrong with the answer, and rates; each
// rating is stored at once, so leaving keeps what was rated. A question left unanswered
// is not rated: it stays due and is not offered again in this sitting. The connection
// should be the sitting's own: it is set to sync its log at checkpoints only.
class ReviewSession {
public:
    ReviewSession(const QSqlDatabase& db, PageView& page, const fsrs::Scheduler& scheduler);

    // Shows the first question due today, or the finished page.
    void start();
    bool finished() const { return unit_.isEmpty(); }
    // Questions still to rate in this sitting, the ones on show included; once finished,
    // those still due today (the ones left unanswered).
    int left() const { return left_; }
    // How many questions are on show.
    int shownCount() const { return int(unit_.size()); }
    // How many of the questions on show have no answer chosen on the page.
    int unanswered() const;
    bool submitted() const { return submitted_; }
    // How many of the questions on show were answered right; valid once submitted.
    int rightCount() const { return right_.size(); }

    // Grades the answers on the page and shows them with the correct answers.
    void submit();
    // Rates the answered questions on show (wrong ones "again", right ones as given),
    // stores the ratings and shows the next question or the finished page. When storing
    // fails, the questions stay on show, unrated.
    void rate(fsrs::Rating forRight);
    // Ends the sitting on its summary: how many were reviewed and right, and when next.
    void end();
    // A letter key: ticks (or unticks) that option of a single question on show.
    void pressLetter(QChar letter);

private:
    struct Unit {
        QSqlRecord group;
        QString title;
        int typeCode = 0;
        QList<QSqlRecord> questions;
        int left = 0; // due today, these included
    };
    // The first question due (with the rest of its case or matching group), read afresh.
    Unit nextUnit();
    // Draws the unit, or the finished page when it is empty; the shell may be loading already.
    void show(const Unit& unit, bool shellLoading);
    void showSummary(bool ended);
    void store(fsrs::Rating forRight);

    QSqlDatabase db_;
    PageView& page_;
    fsrs::Scheduler scheduler_;
    QDate day_;
    Unit shown_;
    QList<int> unit_;
    int left_ = 0;
    QList<int> right_;
    QList<int> answered_;
    // Left unanswered in this sitting: still due, not offered again.
    QList<int> passed_;
    int reviewed_ = 0;
    int reviewedRight_ = 0;
    bool submitted_ = false;
};

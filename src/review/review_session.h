#pragma once
#include "review/fsrs.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class PageView;

// One sitting of the daily review in the page view: today's due questions one at a
// time (a case or matching group as a whole), drawn as the chapter page draws them.
// The candidate answers, submits, sees right or wrong with the answer, and rates; each
// rating is stored at once, so leaving keeps what was rated.
class ReviewSession {
public:
    ReviewSession(const QSqlDatabase& db, PageView& page, const fsrs::Scheduler& scheduler);

    // Builds today's queue and shows its first question, or the finished page.
    void start();
    bool finished() const { return unit_.isEmpty(); }
    // Questions still to rate, the one on show included.
    int left() const { return int(queue_.size() + unit_.size()); }
    bool submitted() const { return submitted_; }
    // How many of the questions on show were answered right; valid once submitted.
    int rightCount() const { return right_.size(); }
    const QList<int>& unitQuestions() const { return unit_; }

    // Grades the answers on the page and shows them with the correct answers.
    void submit();
    // Rates the questions on show (wrong ones "again", right ones as given), stores the
    // ratings and shows the next question or the finished page.
    void rate(fsrs::Rating forRight);
    // A letter key: ticks (or unticks) that option of a single question on show.
    void pressLetter(QChar letter);

private:
    void showNext();
    void showFinished();
    QString answersScript() const;

    QSqlDatabase db_;
    PageView& page_;
    fsrs::Scheduler scheduler_;
    QDate day_;
    QList<int> queue_;
    QList<int> unit_;
    int typeCode_ = 0;
    QList<int> right_;
    bool submitted_ = false;
};

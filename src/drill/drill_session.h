#pragma once
#include "store/drill_progress.h"
#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVector>

class PageView;

// One chapter practised one question at a time in the page view: the questions the view
// shows, in the chapter page's order, a case or matching group as one step. An answer is
// graded at once and shown with the correct answer and its explanation; a wrong one joins
// the wrong-question bank and the daily review. In reciting mode every answer is shown
// and nothing is graded. The step on show is kept in the bank, so that the next sitting
// can go on there.
class DrillSession {
public:
    // viewMode: the practice window's; a collection view practises its marked questions only.
    DrillSession(const QSqlDatabase& db, PageView& page, int chapterId, const QString& viewMode);

    int steps() const { return int(steps_.size()); }
    // The step where the last sitting of this chapter and view stopped; 0 for none.
    int storedPosition() const;

    // Shows the step (0 = the first).
    void show(int position);
    int position() const { return position_; }
    bool finished() const { return finished_; }
    bool submitted() const { return submitted_; }
    bool reciting() const { return reciting_; }
    // Reciting shows the answers of the step on show and of every step after it.
    void setReciting(bool on);

    // A letter key: ticks or toggles that option of a lone question; a single-choice
    // question is graded at once.
    void pressLetter(QChar letter);
    // Grades the step on show. False when nothing was chosen: nothing is graded then.
    bool submit();
    // The next step, or after the last one the chapter's summary.
    void next();
    void previous();

    // The chapter's progress in this view, read afresh.
    DrillProgress::Chapter progress() const;

private:
    struct Step {
        QSqlRecord group;
        int typeCode = 0;
        QString title;
        QList<QSqlRecord> questions;
    };
    void readSteps();
    QList<int> idsOnShow() const;
    void showSummary();
    void say(const QString& html, bool good);

    QSqlDatabase db_;
    PageView& page_;
    int chapter_;
    QString view_;
    QString viewMode_;
    QVector<Step> steps_;
    int position_ = 0;
    bool finished_ = false;
    bool submitted_ = false;
    bool reciting_ = false;
};

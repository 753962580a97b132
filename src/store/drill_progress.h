#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Where one-question-at-a-time practice stands, in tables of its own in the bank so that
// backup and restore carry it: the step on show of each chapter in each view (zt_progress)
// and the latest answer to each question practised (zt_answer). A view is the question
// mark it filters by: '' the whole bank, 'scbt' the favourites, 'ct' the wrong questions.
namespace DrillProgress {

// The step (0 = the first) where the candidate stopped in the chapter; 0 when never practised.
int position(const QSqlDatabase& db, int chapter, const QString& view);
void setPosition(const QSqlDatabase& db, int chapter, const QString& view, int position);

// Keeps the latest answer of each question; runs in the caller's transaction.
void keepAnswers(const QSqlDatabase& db, int chapter, const QString& view, const QList<int>& right, const QList<int>& wrong);

struct Chapter {
    int total = 0; // questions the view shows in the chapter
    int done = 0;  // of them answered at least once
    int right = 0; // of them answered right the last time
};
// The chapters of the view that have been practised, by tree id.
QHash<int, Chapter> practisedChapters(const QSqlDatabase& db, const QString& view);
// "12/30 ✓10": done of total, and right.
QString note(const Chapter& chapter);
}

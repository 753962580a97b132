#pragma once
#include <QChar>
#include <QList>
#include <QSqlDatabase>

class PageView;

// The answers a page gives for the questions on show, one unit at a time (a question, or
// a case or matching group): what the candidate chose, right or wrong against the bank,
// and the answers shown. The daily review and one-question-at-a-time practice use it.
namespace UnitAnswers {

struct Verdict {
    QList<int> right;
    QList<int> wrong;
    // Questions nothing was chosen for.
    QList<int> unanswered;
};

// Reads every answer from the page and compares it with the bank's. Throws PageError when
// the page does not answer or lacks a question, so that a dead page never grades as wrong.
Verdict grade(const QSqlDatabase& db, PageView& page, int typeCode, const QList<int>& questionIds);
// Stems green or red, and every answer block of the questions open.
void show(PageView& page, const Verdict& verdict);
// Opens the answer blocks of the questions, nothing graded.
void reveal(PageView& page, const QList<int>& questionIds);
// A letter key for a lone question: ticks that option (a radio), toggles it (a check
// box), or chooses it in a matching item's drop-down. True when the page has the letter.
bool pressLetter(PageView& page, int typeCode, int questionId, QChar letter);
}

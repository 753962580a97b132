#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What an exam that was not submitted leaves behind so that it can go on: the paper
// stays in sj with its answers and flags; one row of a table of its own (sj_resume) keeps the remaining minutes,
// the question on show with the answer given on its page so far, the counts the answer
// sheet was laid out from (followed by the admission number typed at the login, which
// the header shows again) and the type prompts already shown. Submission removes it.
namespace ExamResume {
struct State {
    std::array<int, 4> counts{};
    int minutes = 90;
    QString tid;         // the question on show
    QString answer;      // the answer on its page at the last change
    QStringList choices; // for a matching group, each item's choice in item order
    std::array<bool, 4> prompted{};
    int total = 90;      // the minutes the exam was given
    // As typed at the login; null when the exam did not start from it.
    QString admissionNumber;
};

// What the question before continuing tells: answered and all units as the
// progress labels count them, and the minutes left.
struct Progress {
    int answered = 0;
    int total = 0;
    int minutes = 0;
};

// A new paper: replaces whatever an earlier exam left.
void start(const QSqlDatabase& db, const State& state);
void keepMinutes(const QSqlDatabase& db, int minutes);
// A move: the question on show changed and its page's answer is stored in sj.
void keepQuestion(const QSqlDatabase& db, const QString& tid, const std::array<bool, 4>& prompted);
void keepAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer, const QStringList& choices);
// None when nothing is left to continue (no row, or a paper without questions).
std::optional<State> load(const QSqlDatabase& db);
Progress progress(const QSqlDatabase& db, const State& state);
void clear(const QSqlDatabase& db);

}

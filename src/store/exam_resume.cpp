#include "store/exam_resume.h"
#include "store/sql.h"
#include <QSqlRecord>

namespace ExamResume {
namespace {

QString flags(const std::array<bool, 4>& prompted)
{
    QString text;
    for (bool shown : prompted)
        text += shown ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Bound as text, never as NULL.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A matching item's choice may be empty; the separator is no letter.
const QChar kSeparator = QLatin1Char(',');
}

void start(const QSqlDatabase& db, const State& state)
{
    QStringList counts;
    for (int count : state.counts)
        counts.append(QString::number(count));
    // The number goes last, whatever it holds: a reader of the counts takes the first four.
    if (!state.admissionNumber.isNull())
        counts.append(state.admissionNumber);
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("delete from sj_resume"));
    sql::exec(db, QStringLiteral("insert into sj_resume (counts, minutes, tid, answer, choices, prompted, total) values (?, ?, ?, ?, ?, ?, ?)"),
              {counts.join(kSeparator), state.minutes, nonNull(state.tid), nonNull(state.answer), nonNull(state.choices.join(kSeparator)),
               flags(state.prompted), state.total});
    transaction.commit();
}

void keepMinutes(const QSqlDatabase& db, int minutes)
{
    sql::exec(db, QStringLiteral("update sj_resume set minutes=?"), {minutes});
}

void keepQuestion(const QSqlDatabase& db, const QString& tid, const std::array<bool, 4>& prompted)
{
    sql::exec(db, QStringLiteral("update sj_resume set tid=?, answer='', choices='', prompted=?"), {nonNull(tid), flags(prompted)});
}

void keepAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer, const QStringList& choices)
{
    sql::exec(db, QStringLiteral("update sj_resume set answer=?, choices=? where tid=?"), {nonNull(answer), nonNull(choices.join(kSeparator)), tid});
}

std::optional<State> load(const QSqlDatabase& db)
{
    const auto rows = sql::select(db, QStringLiteral("select * from sj_resume where exists (select 1 from sj)"));
    if (rows.isEmpty())
        return std::nullopt;
    const QSqlRecord& row = rows.first();
    State state;
    const QString countsText = sql::text(row, QStringLiteral("counts"));
    const QStringList counts = countsText.split(kSeparator);
    for (int k = 0; k < 4 && k < counts.size(); ++k)
        state.counts[k] = counts.at(k).toInt();
    if (counts.size() > 4)
        state.admissionNumber = nonNull(countsText.section(kSeparator, 4));
    state.minutes = row.value(QStringLiteral("minutes")).toInt();
    state.total = row.value(QStringLiteral("total")).toInt();
    state.tid = sql::text(row, QStringLiteral("tid"));
    state.answer = sql::text(row, QStringLiteral("answer"));
    const QString choices = sql::text(row, QStringLiteral("choices"));
    if (!choices.isEmpty() || !state.answer.isEmpty())
        state.choices = choices.split(kSeparator);
    const QString prompted = sql::text(row, QStringLiteral("prompted"));
    for (int k = 0; k < 4 && k < prompted.size(); ++k)
        state.prompted[k] = prompted.at(k) == QLatin1Char('1');
    return state;
}

Progress progress(const QSqlDatabase& db, const State& state)
{
    Progress result;
    result.minutes = state.minutes;
    for (const auto& row : sql::select(db, QStringLiteral("select tid, tjda from sj"))) {
        ++result.total;
        const bool shown = sql::text(row, QStringLiteral("tid")) == state.tid;
        if (!sql::text(row, QStringLiteral("tjda")).isEmpty() || (shown && !state.answer.isEmpty()))
            ++result.answered;
    }
    return result;
}

void clear(const QSqlDatabase& db)
{
    sql::exec(db, QStringLiteral("delete from sj_resume"));
}

}

#include "store/marks.h"
#include "store/question_type.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include <QHash>

namespace Marks {
bool toggleFavourite(const QSqlDatabase& db, const QString& id, const std::function<void(bool favourite)>& confirm)
{
    const auto rows = sql::select(db, QStringLiteral("select * from question where id=") + sql::checkedId(id));
    if (rows.isEmpty())
        return false;
    const bool favourite = sql::text(rows.first(), QStringLiteral("scbt")) != QStringLiteral("1");
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("update question set scbt=? where id=?"),
              {favourite ? QStringLiteral("1") : QStringLiteral(""), id.toLongLong()});
    // A favourite is reviewed daily; one no longer kept leaves the queue unless it is a wrong question.
    if (favourite)
        ReviewSchedule::enterFavourite(db, id.toInt());
    else
        ReviewSchedule::leaveUnmarked(db, {id.toInt()});
    transaction.commit();
    confirm(favourite);
    return true;
}

QString markedQuestions(const QString& mark)
{
    return QStringLiteral("select * from question where ") + mark + QStringLiteral("='1'");
}

void rebuildChapterMarks(const QSqlDatabase& db, const QString& mark)
{
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("update tree set ") + mark + QStringLiteral("=''"));
    for (const auto& question : sql::select(db, markedQuestions(mark))) {
        const auto groups = sql::select(db, QStringLiteral("select * from readtext where id=") + sql::text(question, QStringLiteral("readtextid"))
                                                + QStringLiteral(" order by qtypeid"));
        for (const auto& group : groups)
            sql::exec(db, QStringLiteral("update tree set ") + mark + QStringLiteral("='1' where id=") + sql::text(group, QStringLiteral("treeid")));
    }
    transaction.commit();
}

void clearWrong(const QSqlDatabase& db, const QList<int>& ids)
{
    for (const int id : ids)
        sql::exec(db, QStringLiteral("update question set ct='' where id=") + QString::number(id));
    ReviewSchedule::leaveUnmarked(db, ids);
}

namespace {
// Into the wrong-question bank, the given marks set, and due in the daily review today.
void enterWrongBank(const QSqlDatabase& db, const QList<int>& ids, const QString& marks)
{
    if (ids.isEmpty())
        return;
    sql::exec(db, QStringLiteral("update question set ") + marks + QStringLiteral(" where id in (") + sql::idList(ids) + QLatin1Char(')'));
    ReviewSchedule::enterWrong(db, ids);
}
}

void keepWrongOfSelfTest(const QSqlDatabase& db, const QStringList& wrongIds)
{
    // Only the marked rows: rewriting the whole bank would cost more than all the rest.
    sql::exec(db, QStringLiteral("update question set ct1='' where ct1<>''"));
    QList<int> ids;
    for (const QString& id : wrongIds)
        ids.append(id.toInt());
    enterWrongBank(db, ids, QStringLiteral("ct='1', ct1='1'"));
}

void keepWrongOfDrill(const QSqlDatabase& db, const QList<int>& wrongIds)
{
    enterWrongBank(db, wrongIds, QStringLiteral("ct='1'"));
}

void dropWrongOfLastSelfTest(const QSqlDatabase& db)
{
    QList<int> dropped;
    for (const auto& row : sql::select(db, QStringLiteral("select id from question where ct1='1'")))
        dropped.append(row.value(0).toInt());
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("update  question set ct=''where ct1='1'"));
    // Dropped from the wrong-question bank, dropped from the daily review (unless a favourite).
    ReviewSchedule::leaveUnmarked(db, dropped);
    transaction.commit();
}

void reviewWrongOfExam(const QSqlDatabase& db, const QList<int>& ids)
{
    sql::Transaction transaction(db);
    ReviewSchedule::enterWrong(db, ids);
    transaction.commit();
}

void setMarks(const QSqlDatabase& db, const QList<MarkChange>& changes)
{
    QHash<QString, QList<int>> set, cleared;
    for (const MarkChange& change : changes)
        if (change.mark == QStringLiteral("scbt") || change.mark == QStringLiteral("ct"))
            (change.on ? set : cleared)[change.mark].append(change.id);
    // Every mark is written before the review looks at them: a question leaves the review
    // only when no mark at all is left on it.
    QList<int> unmarked;
    for (const QString mark : {QStringLiteral("scbt"), QStringLiteral("ct")}) {
        if (!set.value(mark).isEmpty())
            sql::exec(db, QStringLiteral("update question set %1 = '1' where id in (%2)").arg(mark, sql::idList(set.value(mark))));
        if (!cleared.value(mark).isEmpty())
            sql::exec(db, QStringLiteral("update question set %1 = '' where id in (%2)").arg(mark, sql::idList(cleared.value(mark))));
        unmarked += cleared.value(mark);
    }
    ReviewSchedule::enterFavourites(db, set.value(QStringLiteral("scbt")));
    ReviewSchedule::enterWrong(db, set.value(QStringLiteral("ct")));
    ReviewSchedule::leaveUnmarked(db, unmarked);
}

void keepWrongOfExam(const QSqlDatabase& db, const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    QStringList list;
    for (const int id : ids)
        list.append(QString::number(id));
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("update question set ct='1' where id in (") + list.join(QLatin1Char(',')) + QLatin1Char(')'));
    ReviewSchedule::enterWrong(db, ids);
    transaction.commit();
}

bool toggleExamFlag(const QSqlDatabase& db, const QString& tid)
{
    sql::exec(db, QStringLiteral("update sj set bj=case when bj='1' then '' else '1' end where tid=?"), {tid});
    const auto rows = sql::select(db, QStringLiteral("select bj from sj where tid=?"), {tid});
    return !rows.isEmpty() && sql::text(rows.first(), QStringLiteral("bj")) == QStringLiteral("1");
}

void keepExamAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer)
{
    sql::exec(db, QStringLiteral("update sj set tjda=? where tid=?"), {answer, tid});
}

void keepMatchingAnswer(const QSqlDatabase& db, const QString& tid, const QString& answer, const QStringList& itemIds,
                        const QStringList& choices)
{
    sql::Transaction transaction(db);
    for (int k = 0; k < itemIds.size() && k < choices.size(); ++k)
        sql::exec(db, QStringLiteral("update question set lx=? where id=") + itemIds.at(k), {choices.at(k)});
    keepExamAnswer(db, tid, answer);
    transaction.commit();
}

void restoreMatchingTypes(const QSqlDatabase& db)
{
    sql::exec(db, QStringLiteral("update question set lx='%1' where readtextid in (select tgid from sj where lx='%1') and lx is not '%1'")
                      .arg(QuestionType::lxOf(QuestionType::Kind::Matching)));
}
}

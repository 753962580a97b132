#include "store/drill_progress.h"
#include "store/review_clock.h"
#include "store/sql.h"

namespace DrillProgress {
namespace {
// The whole bank's view is the empty text, never null: null matches no row.
QString key(const QString& view)
{
    return view.isEmpty() ? QStringLiteral("") : view;
}

// The mark a view filters by, checked: it is spliced into the statement.
QString markFilter(const QString& view)
{
    if (view == QStringLiteral("scbt") || view == QStringLiteral("ct"))
        return QStringLiteral(" and q.") + view + QStringLiteral("='1'");
    return QString();
}
}

int position(const QSqlDatabase& db, int chapter, const QString& view)
{
    const auto rows = sql::select(db, QStringLiteral("select position from zt_progress where chapter=? and view=?"), {chapter, key(view)});
    return rows.isEmpty() ? 0 : rows.first().value(0).toInt();
}

void setPosition(const QSqlDatabase& db, int chapter, const QString& view, int position)
{
    sql::exec(db, QStringLiteral("insert into zt_progress (chapter, view, position, at) values (?, ?, ?, ?)"
                                 " on conflict (chapter, view) do update set position=excluded.position, at=excluded.at"),
              {chapter, key(view), position, ReviewClock::now().toSecsSinceEpoch()});
}

void keepAnswers(const QSqlDatabase& db, int chapter, const QString& view, const QList<int>& right, const QList<int>& wrong)
{
    const qint64 at = ReviewClock::now().toSecsSinceEpoch();
    for (const QList<int>* ids : {&right, &wrong})
        for (const int qid : *ids)
            sql::exec(db, QStringLiteral("insert into zt_answer (qid, view, chapter, ok, at) values (?, ?, ?, ?, ?)"
                                         " on conflict (qid, view) do update set chapter=excluded.chapter, ok=excluded.ok, at=excluded.at"),
                      {qid, key(view), chapter, ids == &right ? 1 : 0, at});
}

QHash<int, Chapter> practisedChapters(const QSqlDatabase& db, const QString& view)
{
    // Counted against the questions the view shows now: a favourite given up since no longer counts.
    const auto rows = sql::select(db, QStringLiteral("select r.treeid, count(*), count(a.qid), coalesce(sum(a.ok), 0)"
                                                     " from question q join readtext r on r.id=q.readtextid"
                                                     " left join zt_answer a on a.qid=q.id and a.view=?"
                                                     " where r.treeid in (select chapter from zt_answer where view=?)")
                                          + markFilter(view) + QStringLiteral(" group by r.treeid"),
                                  {key(view), key(view)});
    QHash<int, Chapter> chapters;
    for (const auto& row : rows)
        if (row.value(2).toInt() > 0)
            chapters.insert(row.value(0).toInt(), {row.value(1).toInt(), row.value(2).toInt(), row.value(3).toInt()});
    return chapters;
}

QString note(const Chapter& chapter)
{
    return QStringLiteral("%1/%2 ✓%3").arg(chapter.done).arg(chapter.total).arg(chapter.right);
}
}

#include "store/favourite_mark.h"
#include "store/review_schedule.h"
#include "store/sql.h"

namespace FavouriteMark {
bool toggle(const QSqlDatabase& db, const QString& id, const std::function<void(bool favourite)>& confirm)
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
}

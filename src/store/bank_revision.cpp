#include "store/bank_revision.h"
#include "store/sql.h"
#include <QUuid>

namespace {
// Per table, the changes that alter what a question says or where it stands.
struct Counted {
    const char* table;
    const char* columns;
};
const Counted kCounted[] = {
    {"question", "id, readtextid, content, explain"},
    {"opinion", "id, questionid, content"},
    {"readtext", "id, treeid, qtypeid, content"},
    {"qtype", "id, code"},
};
const char* const kEvents[] = {"insert", "delete", "update"};
constexpr int kTriggers = int(std::size(kCounted) * std::size(kEvents));

QString triggerName(const Counted& counted, const char* event)
{
    return QStringLiteral("revision_%1_%2").arg(QLatin1String(counted.table), QLatin1String(event));
}

QString nameList()
{
    QStringList names;
    for (const Counted& counted : kCounted)
        for (const char* event : kEvents)
            names << QLatin1Char('\'') + triggerName(counted, event) + QLatin1Char('\'');
    return names.join(QLatin1Char(','));
}
}

namespace BankRevision {
QString of(const QSqlDatabase& db)
{
    // The schema is in memory: this reads no page of the bank's content.
    const auto rows = sql::select(db, QStringLiteral("select (select count(*) from sqlite_master where type='trigger' and name in (%1)), "
                                                     "(select count(*) from sqlite_master where type='table' and name='bank_revision')")
                                          .arg(nameList()));
    if (rows.first().value(0).toInt() != kTriggers || rows.first().value(1).toInt() != 1)
        return QString();
    const auto count = sql::select(db, QStringLiteral("select token || ':' || n from bank_revision"));
    return count.isEmpty() ? QString() : count.first().value(0).toString();
}

bool isTracked(const QSqlDatabase& db)
{
    return !of(db).isEmpty();
}

void track(const QSqlDatabase& db)
{
    sql::exec(db, QStringLiteral("create table if not exists bank_revision (token text not null, n integer not null)"));
    sql::exec(db, QStringLiteral("delete from bank_revision"));
    sql::exec(db, QStringLiteral("insert into bank_revision (token, n) values (?, 0)"), {QUuid::createUuid().toString(QUuid::WithoutBraces)});
    for (const Counted& counted : kCounted) {
        for (const char* event : kEvents) {
            const QString what = QLatin1String(event) == QLatin1String("update")
                ? QStringLiteral("update of ") + QLatin1String(counted.columns)
                : QLatin1String(event);
            sql::exec(db, QStringLiteral("create trigger if not exists %1 after %2 on %3 begin update bank_revision set n = n + 1; end")
                              .arg(triggerName(counted, event), what, QLatin1String(counted.table)));
        }
    }
}
}

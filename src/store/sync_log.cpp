#include "store/sync_log.h"
#include "store/sql.h"

namespace SyncLog {
void append(const QSqlDatabase& db, const QString& kind, const QString& body)
{
    // A file the program never opened (written by a tool directly) keeps no log.
    if (sql::select(db, QStringLiteral("select 1 from sqlite_master where type = 'table' and name = 'tb_clock'")).isEmpty() || applying(db))
        return;
    sql::exec(db, QStringLiteral("update tb_clock set hlc = max(hlc + 1, cast((julianday('now') - 2440587.5) * 86400000 as integer) << 16)"));
    sql::exec(db, QStringLiteral("insert into tb_event (hlc, kind, qid, body) select hlc, ?, null, ? from tb_clock"), {kind, body});
}

void setApplying(const QSqlDatabase& db, bool on)
{
    sql::exec(db, QStringLiteral("update tb_clock set applying = ?"), {on ? 1 : 0});
}

bool applying(const QSqlDatabase& db)
{
    return sql::select(db, QStringLiteral("select applying from tb_clock")).first().value(0).toInt() == 1;
}
}

#include "store/bank_content.h"
#include "store/sqlite_connection.h"
#include <QStringList>

namespace BankContent {
QString digest(const sqlite::Connection& file)
{
    QStringList counts;
    for (QString table : file.column(QStringLiteral("select name from sqlite_master where type='table' and sql not like 'CREATE VIRTUAL%' "
                                                    "order by name")))
        counts << table + QLatin1Char('=')
                + file.column(QStringLiteral("select count(*) from \"%1\"").arg(table.replace(QLatin1Char('"'), QStringLiteral("\"\"")))).value(0);
    return counts.join(QLatin1Char(','))
        + file.row(QStringLiteral("select total(id * (scbt = '1')), total(id * (ct = '1')), total(id * (ct1 = '1')) from question"))
              .join(QLatin1Char(','))
        + file.column(QStringLiteral("select group_concat(ID || mz, ',') from kemu")).value(0);
}
}

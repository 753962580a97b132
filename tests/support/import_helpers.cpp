#include "support/import_helpers.h"
#include "store/sql.h"
#include <QSqlRecord>

namespace importing {
QStringList questions(const QSqlDatabase& db)
{
    QStringList lines;
    const auto rows = sql::select(db, QStringLiteral(
        "select a.nodename || '/' || b.nodename || '/' || c.nodename, r.qtypeid, r.content, r.opnum, r.itemnum, q.itemnum, q.content, "
        "(select group_concat(code || ':' || content, ' | ') from (select code, content from opinion where questionid=q.id order by code)), "
        "q.answer, q.explain, q.picurl, r.id "
        "from question q join readtext r on r.id=q.readtextid join tree c on c.id=r.treeid join tree b on b.id=c.parentid "
        "join tree a on a.id=b.parentid order by a.id, b.id, c.id, r.qtypeid, r.id, q.id"));
    QString lastGroup;
    int group = 0;
    for (const QSqlRecord& row : rows) {
        // Groups are compared by where they start, not by their ids.
        if (row.value(11).toString() != lastGroup) {
            lastGroup = row.value(11).toString();
            ++group;
        }
        QStringList fields;
        for (int i = 0; i < 11; ++i)
            fields << row.value(i).toString();
        fields << QString::number(group);
        lines << fields.join(QStringLiteral(" ‖ "));
    }
    return lines;
}

QStringList everything(const QSqlDatabase& db)
{
    QStringList lines;
    for (const char* table : {"tree", "qtype", "readtext", "question", "opinion", "geshu"})
        for (const QSqlRecord& row : sql::select(db, QStringLiteral("select * from ") + QLatin1String(table))) {
            QStringList fields;
            for (int i = 0; i < row.count(); ++i)
                fields << row.value(i).toString();
            lines << QLatin1String(table) + QLatin1Char(':') + fields.join(QLatin1Char('|'));
        }
    return lines;
}

QString demoBankSql()
{
    QString text;
    for (const QString& path : QString(KAIVORA_BANK_SOURCES).split(QLatin1Char('|'))) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}
}

#include "store/bank_schema.h"
#include "store/bank_version.h"
#include "store/sql.h"
#include "store/sql_script.h"
#include "store/sqlite_connection.h"
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QUuid>
#include <sqlite3.h>

namespace {
// A table or index the program creates.
struct Own {
    QString table;
    // A table's columns, or the columns an index covers, in order.
    QStringList columns;
    // The bank version that brought it.
    int since = 0;
    // A trigger's statement, as SQLite keeps it.
    QString sql;
};

// By type and name, every table and index of every version of the bank.
using Reference = QHash<QString, Own>;

QString key(const QString& type, const QString& name)
{
    return type + QLatin1Char(' ') + name;
}

QString columnsQuery(const QString& type)
{
    return type == QLatin1String("index") ? QStringLiteral("select name from pragma_index_info(?)")
                                          : QStringLiteral("select name from pragma_table_info(?)");
}

void addNew(const QSqlDatabase& db, Reference& reference, int version)
{
    for (const auto& row : sql::select(db, QStringLiteral("select type, name, tbl_name, ifnull(sql, '') from sqlite_master"))) {
        const QString type = row.value(0).toString();
        const QString name = row.value(1).toString();
        if (reference.contains(key(type, name)))
            continue;
        Own own{row.value(2).toString(), {}, version, type == QLatin1String("trigger") ? row.value(3).toString() : QString()};
        for (const auto& column : sql::select(db, columnsQuery(type), {name}))
            own.columns.append(column.value(0).toString());
        reference.insert(key(type, name), own);
    }
}

// The objects of each version, read from an empty bank in memory taken step by step.
Reference build()
{
    Reference reference;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open())
            throw KaivoraError(QStringLiteral("no SQLite"));
        sql::createSchema(db);
        addNew(db, reference, 0);
        for (int version = 1; version <= BankVersion::current(); ++version) {
            BankVersion::bringUpTo(db, version);
            addNew(db, reference, version);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return reference;
}

QString typeName(const QString& type)
{
    if (type == QLatin1String("trigger"))
        return QStringLiteral("触发器");
    if (type == QLatin1String("view"))
        return QStringLiteral("视图");
    if (type == QLatin1String("index"))
        return QStringLiteral("索引");
    return QStringLiteral("表");
}

bool isVirtual(const QString& sql)
{
    return sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive);
}

// The search index, of this release or an earlier one: a cache of its own, rebuilt at the
// next search whatever its layout. Full-text tables, their own tables and indexes; only
// SQLite's own full-text module is taken.
bool searchIndexObject(const QString& type, const QString& table, const QString& sql)
{
    if (!table.startsWith(QLatin1String("search_")) || (type != QLatin1String("table") && type != QLatin1String("index")))
        return false;
    return !isVirtual(sql) || sql.simplified().contains(QRegularExpression(QStringLiteral("USING\\s+fts5\\s*\\("), QRegularExpression::CaseInsensitiveOption));
}

bool ownObject(const sqlite::Connection& file, const Reference& reference, const QStringList& row)
{
    const QString& type = row.at(0);
    const auto own = reference.constFind(key(type, row.at(1)));
    if (own == reference.cend() || own->table != row.at(2) || isVirtual(row.at(3)))
        return false;
    // A trigger of the program's name runs only the program's own statement.
    if (type == QLatin1String("trigger"))
        return row.at(3) == own->sql;
    // An index of the program's name on other columns, or on expressions, is not its own.
    // The name is one of the program's own, found above.
    return type != QLatin1String("index")
        || file.column(QStringLiteral("select ifnull(name, '') from pragma_index_info('%1')").arg(row.at(1))) == own->columns;
}

QString foreignObject(const sqlite::Connection& file, const Reference& reference, BankSchema::Check check)
{
    for (const QStringList& row : file.rows(QStringLiteral("select type, name, tbl_name, ifnull(sql, '') from sqlite_master"))) {
        const QString& type = row.at(0);
        if (searchIndexObject(type, row.at(2), row.at(3)))
            continue;
        const bool code = type != QLatin1String("table") && type != QLatin1String("index");
        const bool ownTrigger = type == QLatin1String("trigger") && ownObject(file, reference, row);
        const bool forbidden = check == BankSchema::Check::OwnObjects ? !ownObject(file, reference, row) : (code && !ownTrigger) || isVirtual(row.at(3));
        if (forbidden)
            return QStringLiteral("含有不属于题库的%1“%2”").arg(typeName(type), row.at(1));
    }
    return QString();
}

// Every table of the file's version is there, and every table of the program's that is
// there has its columns: a table an earlier release made at need may be missing.
QString missingColumn(const sqlite::Connection& file, const Reference& reference, int version)
{
    for (auto own = reference.cbegin(); own != reference.cend(); ++own) {
        if (!own.key().startsWith(QLatin1String("table ")) || own->table.startsWith(QLatin1String("sqlite_")))
            continue;
        const QStringList present = file.column(QStringLiteral("select name from pragma_table_info('%1')").arg(own->table));
        if (present.isEmpty()) {
            if (own->since <= version)
                return QStringLiteral("缺少表“%1”").arg(own->table);
            continue;
        }
        const QSet<QString> have(present.cbegin(), present.cend());
        for (const QString& column : own->columns)
            if (!have.contains(column))
                return QStringLiteral("表“%1”缺少列“%2”").arg(own->table, column);
    }
    return QString();
}
}

namespace BankSchema {
QString problemIn(const sqlite::Connection& file, Check check)
{
    // The program's schema does not change while it runs.
    static const Reference reference = build();
    const int version = BankVersion::of(file);
    const QString foreign = foreignObject(file, reference, check);
    return foreign.isEmpty() ? missingColumn(file, reference, version) : foreign;
}
}

QString BankSchema::problemInBank(const QString& bankPath)
{
    try {
        const sqlite::Connection bank(bankPath, SQLITE_OPEN_READWRITE);
        if (const QString newer = BankVersion::newerProblem(BankVersion::of(bank), QStringLiteral("题库")); !newer.isEmpty())
            return newer + QStringLiteral("\n") + bankPath;
        QString problem = problemIn(bank, Check::NoCode);
        // A file cut short; pages still in the log may lie beyond the file's end.
        const qint64 expected = bank.pageCount() * bank.pageSize();
        if (problem.isEmpty() && QFileInfo(bankPath + QStringLiteral("-wal")).size() == 0 && QFileInfo(bankPath).size() < expected)
            problem = QStringLiteral("不完整（%1 字节，应有 %2 字节）").arg(QFileInfo(bankPath).size()).arg(expected);
        return problem.isEmpty() ? problem : QStringLiteral("题库文件%1：%2").arg(problem, bankPath);
    } catch (const KaivoraError& e) {
        return QStringLiteral("题库文件已损坏或不是题库：%1\n%2").arg(bankPath, e.text());
    }
}

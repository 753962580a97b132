#include "store/bank_schema.h"
#include "store/exam_resume.h"
#include "store/review_schedule.h"
#include "store/search_index.h"
#include "store/sql.h"
#include "store/sql_script.h"
#include "store/sqlite_connection.h"
#include "store/study_record.h"
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QUuid>
#include <sqlite3.h>

namespace {
struct Object {
    QString table;
    QString sql;
};

struct Reference {
    // By type and name, every object the program creates in a bank.
    QHash<QString, Object> objects;
    // The columns of the tables every bank holds.
    QHash<QString, QStringList> columns;
};

QString key(const QString& type, const QString& name)
{
    return type + QLatin1Char(' ') + name;
}

// The objects of a bank the program builds itself, read from an empty one in memory.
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
        for (const auto& row : sql::select(db, QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"))) {
            const QString table = row.value(0).toString();
            for (const auto& column : sql::select(db, QStringLiteral("select name from pragma_table_info(?)"), {table}))
                reference.columns[table].append(column.value(0).toString());
        }
        // The tables of the program's own features, created at need in the same file.
        StudyRecord::ensureTables(db);
        ReviewSchedule::ensureTables(db);
        ExamResume::ensureTable(db);
        // The index is built from a bank with something in it.
        sql::exec(db, QStringLiteral("insert into qtype (id, code) values (1, 1)"));
        SearchIndex::build(db);
        for (const auto& row : sql::select(db, QStringLiteral("select type, name, tbl_name, ifnull(sql, '') from sqlite_master")))
            reference.objects.insert(key(row.value(0).toString(), row.value(1).toString()), {row.value(2).toString(), row.value(3).toString()});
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

// The search index of an earlier release: full-text tables and their own tables and
// indexes, which the next search rebuilds. Only SQLite's own full-text module is taken.
bool earlierIndex(const QString& type, const QString& table, const QString& sql)
{
    if (!table.startsWith(QLatin1String("search_")) || (type != QLatin1String("table") && type != QLatin1String("index")))
        return false;
    return !isVirtual(sql) || sql.simplified().contains(QRegularExpression(QStringLiteral("USING\\s+fts5\\s*\\("), QRegularExpression::CaseInsensitiveOption));
}

QString foreignObject(const sqlite::Connection& file, const Reference& reference, BankSchema::Check check)
{
    for (const QStringList& row : file.rows(QStringLiteral("select type, name, tbl_name, ifnull(sql, '') from sqlite_master"))) {
        const QString& type = row.at(0);
        const QString& name = row.at(1);
        const auto own = reference.objects.constFind(key(type, name));
        const bool same = own != reference.objects.cend() && own->table == row.at(2) && own->sql == row.at(3);
        const bool code = type != QLatin1String("table") && type != QLatin1String("index");
        const bool forbidden = check == BankSchema::Check::Exact ? !same && !earlierIndex(type, row.at(2), row.at(3))
                                                                 : code || (isVirtual(row.at(3)) && !same && !earlierIndex(type, row.at(2), row.at(3)));
        if (forbidden)
            return QStringLiteral("含有不属于题库的%1“%2”").arg(typeName(type), name);
    }
    return QString();
}

QString missingColumn(const sqlite::Connection& file, const Reference& reference)
{
    for (auto table = reference.columns.cbegin(); table != reference.columns.cend(); ++table) {
        const QStringList present = file.column(QStringLiteral("select name from pragma_table_info('%1')").arg(table.key()));
        if (present.isEmpty())
            return QStringLiteral("缺少表“%1”").arg(table.key());
        const QSet<QString> have(present.cbegin(), present.cend());
        for (const QString& column : table.value())
            if (!have.contains(column))
                return QStringLiteral("表“%1”缺少列“%2”").arg(table.key(), column);
    }
    return QString();
}
}

namespace BankSchema {
QString problemIn(const sqlite::Connection& file, Check check)
{
    // The program's schema does not change while it runs.
    static const Reference reference = build();
    const QString foreign = foreignObject(file, reference, check);
    return foreign.isEmpty() ? missingColumn(file, reference) : foreign;
}
}

QString BankSchema::problemInBank(const QString& bankPath)
{
    try {
        const sqlite::Connection bank(bankPath, SQLITE_OPEN_READWRITE);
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

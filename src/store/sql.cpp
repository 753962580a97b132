#include "store/sql.h"
#include "store/error.h"
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace sql {
namespace {
[[noreturn]] void fail(const QSqlError& error, const QString& statement)
{
    throw KaivoraError(error.text().isEmpty() ? statement : error.text());
}

QStringList*& statementLog()
{
    static QStringList* log = nullptr;
    return log;
}

void run(QSqlQuery& query, const QString& statement, const QVariantList* values)
{
    if (statementLog())
        statementLog()->append(statement);
    bool ok = false;
    if (values) {
        ok = query.prepare(statement);
        for (const QVariant& value : *values)
            query.addBindValue(value);
        ok = ok && query.exec();
    } else {
        ok = query.exec(statement);
    }
    if (!ok)
        fail(query.lastError(), statement);
}

QList<QSqlRecord> selectRows(const QSqlDatabase& db, const QString& statement, const QVariantList* values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    run(query, statement, values);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    return rows;
}

void execute(const QSqlDatabase& db, const QString& statement, const QVariantList* values)
{
    QSqlQuery query(db);
    run(query, statement, values);
}
}

void setStatementLog(QStringList* log)
{
    statementLog() = log;
}

QList<QSqlRecord> select(const QSqlDatabase& db, const QString& statement)
{
    return selectRows(db, statement, nullptr);
}

void exec(const QSqlDatabase& db, const QString& statement)
{
    execute(db, statement, nullptr);
}

QList<QSqlRecord> select(const QSqlDatabase& db, const QString& statement, const QVariantList& values)
{
    return selectRows(db, statement, &values);
}

void exec(const QSqlDatabase& db, const QString& statement, const QVariantList& values)
{
    execute(db, statement, &values);
}

QString idList(const QList<int>& ids)
{
    QStringList numbers;
    numbers.reserve(ids.size());
    for (const int id : ids)
        numbers.append(QString::number(id));
    return numbers.join(QLatin1Char(','));
}

QString text(const QSqlRecord& row, const QString& column)
{
    const int index = row.indexOf(column);
    if (index < 0)
        throw KaivoraError(QStringLiteral("字段不存在：%1").arg(column));
    return row.value(index).toString();
}

int integer(const QSqlRecord& row, const QString& column)
{
    const QString value = text(row, column).trimmed();
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        throw KaivoraError(QStringLiteral("“%1”不是有效的整数").arg(value));
    return number;
}

QString checkedId(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch())
        throw KaivoraError(QStringLiteral("无效的编号：%1").arg(text));
    return text;
}

Statement::Statement(const QSqlDatabase& db, const QString& statement)
    : query_(db)
    , statement_(statement)
{
    query_.setForwardOnly(true);
    if (!query_.prepare(statement))
        fail(query_.lastError(), statement);
}

void Statement::run(const QVariantList& values)
{
    if (statementLog())
        statementLog()->append(statement_);
    for (int k = 0; k < values.size(); ++k)
        query_.bindValue(k, values.at(k));
    if (!query_.exec())
        fail(query_.lastError(), statement_);
}

QList<QSqlRecord> Statement::select(const QVariantList& values)
{
    run(values);
    QList<QSqlRecord> rows;
    while (query_.next())
        rows.append(query_.record());
    query_.finish();
    return rows;
}

void Statement::each(const QVariantList& values, const std::function<void(const QSqlQuery& row)>& read)
{
    run(values);
    while (query_.next())
        read(query_);
    query_.finish();
}

void Statement::exec(const QVariantList& values)
{
    // Left active: its lastInsertId is read from it.
    run(values);
}

qint64 Statement::lastInsertId() const
{
    return query_.lastInsertId().toLongLong();
}

FileConnection::FileConnection(const QString& purpose, const QString& file, const QString& options)
    : name_(purpose + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    db.setConnectOptions(options);
    if (!db.open()) {
        const QString problem = db.lastError().text();
        db = QSqlDatabase();
        remove();
        throw KaivoraError(problem);
    }
}

FileConnection::~FileConnection()
{
    remove();
}

QSqlDatabase FileConnection::db() const
{
    return QSqlDatabase::database(name_, false);
}

void FileConnection::remove()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

Transaction::Transaction(const QSqlDatabase& db)
    : db_(db)
{
    if (!db_.transaction())
        fail(db_.lastError(), QStringLiteral("begin"));
}

Transaction::~Transaction()
{
    if (!done_)
        db_.rollback();
}

void Transaction::commit()
{
    if (!db_.commit())
        fail(db_.lastError(), QStringLiteral("commit"));
    done_ = true;
}
}

#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// The statements are plain text; these run them and read their columns.
// Every failure throws KaivoraError with the engine's text.
namespace sql {
QList<QSqlRecord> select(const QSqlDatabase& db, const QString& statement);
void exec(const QSqlDatabase& db, const QString& statement);
// The same with "?" placeholders bound to values in order: for every value that
// comes from outside the program (typed text, ids from page links, file names).
QList<QSqlRecord> select(const QSqlDatabase& db, const QString& statement, const QVariantList& values);
void exec(const QSqlDatabase& db, const QString& statement, const QVariantList& values);
// While set, every statement run through this namespace is appended to the log, for tests.
void setStatementLog(QStringList* log);

// A column as text; null reads as empty.
QString text(const QSqlRecord& row, const QString& column);
// A column converted from decimal text; throws when it is not a number.
int integer(const QSqlRecord& row, const QString& column);
// An id that came from outside the program, checked before it is spliced into SQL.
QString checkedId(const QString& text);
// Integer ids as "1,2,3", for an "in (…)" of ids read from the bank itself.
QString idList(const QList<int>& ids);

// One statement prepared once and run again and again with other values: for the many
// rows of one piece of work, where preparing it each time would cost more than running it.
class Statement {
public:
    Statement(const QSqlDatabase& db, const QString& statement);
    QList<QSqlRecord> select(const QVariantList& values);
    // Hands each row to read as the query stands on it: for many rows, where copying each
    // out as a record costs more than reading it.
    void each(const QVariantList& values, const std::function<void(const QSqlQuery& row)>& read);
    void exec(const QVariantList& values);
    // The rowid the last insert gave its row.
    qint64 lastInsertId() const;

private:
    void run(const QVariantList& values);

    QSqlQuery query_;
    QString statement_;
};

// A connection of its own to a bank file, for one piece of work on one thread: opened
// here (KaivoraError when it cannot be), closed and removed when it goes.
class FileConnection {
public:
    FileConnection(const QString& purpose, const QString& file, const QString& options);
    ~FileConnection();
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;
    QSqlDatabase db() const;

private:
    void remove();

    QString name_;
};

// Runs all statements as one transaction: either all take effect or none.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& db);
    ~Transaction();
    void commit();

private:
    QSqlDatabase db_;
    bool done_ = false;
};
}

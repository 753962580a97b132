#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One insert statement prepared through SQLite's own API on the connection's handle:
// an import or an index writes tens of thousands of rows, and binding through the
// toolkit costs more than the insert. Every failure throws KaivoraError.
class RowInsert {
public:
    RowInsert(const QSqlDatabase& db, const QByteArray& statement);
    ~RowInsert();
    RowInsert(const RowInsert&) = delete;
    RowInsert& operator=(const RowInsert&) = delete;

    // Binds the values to the statement's "?" in order and runs it.
    template <typename... Values>
    void run(const Values&... values)
    {
        int column = 0;
        (bind(++column, values), ...);
        step();
    }

private:
    void bind(int column, int value);
    // A null text is stored as '', as every text column of the bank holds.
    void bind(int column, const QString& value);
    // Text already in UTF-8.
    void bind(int column, const QByteArray& value);
    void step();
    void check(int code) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

#include "store/row_insert.h"
#include "store/error.h"
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

RowInsert::RowInsert(const QSqlDatabase& db, const QByteArray& statement)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw KaivoraError(QStringLiteral("题库连接不是 SQLite。"));
    db_ = *static_cast<sqlite3* const*>(handle.constData());
    check(sqlite3_prepare_v2(db_, statement.constData(), int(statement.size()), &statement_, nullptr));
}

RowInsert::~RowInsert()
{
    sqlite3_finalize(statement_);
}

void RowInsert::bind(int column, int value)
{
    check(sqlite3_bind_int(statement_, column, value));
}

void RowInsert::bind(int column, const QString& value)
{
    const void* text = value.isNull() ? static_cast<const void*>(u"") : static_cast<const void*>(value.utf16());
    check(sqlite3_bind_text16(statement_, column, text, int(value.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
}

void RowInsert::bind(int column, const QByteArray& value)
{
    check(sqlite3_bind_text(statement_, column, value.isNull() ? "" : value.constData(), int(value.size()), SQLITE_TRANSIENT));
}

void RowInsert::step()
{
    const int done = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    if (done != SQLITE_DONE)
        check(done);
}

void RowInsert::check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw KaivoraError(QString::fromUtf8(sqlite3_errmsg(db_)));
}

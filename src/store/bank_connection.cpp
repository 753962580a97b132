#include "store/bank_connection.h"
#include "store/bank_version.h"
#include "store/error.h"
#include "store/data_folder.h"
#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QAtomicInt counter;
constexpr int kBusyTimeoutMs = 5000;
}

BankConnection::BankConnection(const QString& owner)
    : name_(owner + QLatin1Char('#') + QString::number(counter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(bankPath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
}

BankConnection::~BankConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QString BankConnection::bankPath()
{
    return DataFolder::file(QStringLiteral("Data/med.db"));
}

QString BankConnection::problemWith(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("题库文件不存在：%1").arg(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("题库文件无法读取：%1").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("题库文件已损坏或不是题库：%1").arg(path);
    return QString();
}

QSqlDatabase BankConnection::open()
{
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen())
        return db;
    // SQLite would create a missing file; the bank must never be replaced by an empty one.
    // Only the name is looked at: a descriptor opened and closed here would drop the
    // locks of the process's other connections to the bank.
    const QFileInfo file(db.databaseName());
    if (!file.isFile())
        throw KaivoraError(QStringLiteral("题库文件不存在：%1").arg(db.databaseName()));
    if (!db.open())
        throw KaivoraError(db.lastError().text());
    QSqlQuery pragma(db);
    // A bank that cannot be written stays in the mode it has; one that is no SQLite file is refused.
    const auto damaged = [&pragma] {
        const int primary = pragma.lastError().nativeErrorCode().toInt() & 0xff;
        return primary == 11 || primary == 26; // SQLITE_CORRUPT, SQLITE_NOTADB
    };
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && damaged()) {
        const QString text = pragma.lastError().text();
        pragma.finish();
        db.close();
        throw KaivoraError(QStringLiteral("题库文件已损坏或不是题库：%1\n%2").arg(db.databaseName(), text));
    }
    // A mark the candidate saw confirmed is in the log on disk before the confirmation:
    // a killed program or a lost power supply cannot take it back.
    pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    pragma.finish();
    // A bank of an earlier release gains today's tables before any window reads it.
    try {
        BankVersion::bringUpToDate(db);
    } catch (const KaivoraError&) {
        db.close();
        throw;
    }
    return db;
}

void BankConnection::close()
{
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
}

QSqlDatabase BankConnection::reopen()
{
    close();
    return open();
}

QSqlDatabase BankConnection::db() const
{
    return QSqlDatabase::database(name_, false);
}

bool BankConnection::isOpen() const
{
    return db().isOpen();
}

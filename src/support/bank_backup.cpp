#include "support/bank_backup.h"
#include "store/bank_connection.h"
#include "store/bank_content.h"
#include "store/bank_files.h"
#include "store/bank_schema.h"
#include "store/bank_snapshot.h"
#include "store/bank_version.h"
#include "store/error.h"
#include "store/integrity_check.h"
#include "store/page_size_copy.h"
#include "store/part_file.h"
#include "store/sqlite_connection.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <future>
#include <optional>
#include <sqlite3.h>

namespace {
void requireNotTheBank(const QString& bankPath, const QString& file)
{
    if (BankFiles::isBankOrCompanion(bankPath, file))
        throw KaivoraError(QStringLiteral("这是题库文件本身：") + file);
}

void requireSqliteFile(const QString& path)
{
    const QString problem = BankConnection::problemWith(path);
    if (!problem.isEmpty())
        throw KaivoraError(problem);
}

void requireOwnSchema(const sqlite::Connection& file)
{
    const QString newer = BankVersion::newerProblem(BankVersion::of(file), QStringLiteral("备份"));
    if (!newer.isEmpty())
        throw BankBackup::NewerBackup(newer);
    const QString problem = BankSchema::problemIn(file, BankSchema::Check::OwnObjects);
    if (!problem.isEmpty())
        throw KaivoraError(problem);
}

// The whole integrity check of file, in two threads.
void checkIntegrity(const QString& file)
{
    IntegrityCheck integrity(file);
    auto beside = std::async(std::launch::async, [&integrity] { integrity.work(); });
    integrity.work();
    beside.get();
}

constexpr int kPagesPerChunk = 256;
}

namespace BankBackup {
QString safetySnapshotPath(const QString& bankPath)
{
    return QFileInfo(bankPath).absoluteDir().filePath(QStringLiteral("Kaivora医药软件数据备份-恢复前.db"));
}

void backup(const QString& bankPath, const QString& target)
{
    if (target.trimmed().isEmpty() || QFileInfo(target).isDir())
        throw KaivoraError(QStringLiteral("no backup file named"));
    requireNotTheBank(bankPath, target);
    PartFile part(target);
    BankSnapshot::write(bankPath, part.handle());
    part.commit();
}

void checkBackup(const QString& file)
{
    requireSqliteFile(file);
    requireOwnSchema(sqlite::Connection::readOnly(file));
    checkIntegrity(file);
}

void restore(const QString& bankPath, const QString& file)
{
    requireNotTheBank(bankPath, file);
    requireSqliteFile(file);
    // The chosen file is held in one read transaction, so that the check and the copy
    // read the same content.
    const auto source = sqlite::Connection::readOnly(file);
    source.mapForReading();
    source.exec(QStringLiteral("BEGIN"));
    requireOwnSchema(source);
    const sqlite::Connection bank(bankPath, SQLITE_OPEN_READWRITE);
    // Pages spill into the log while the check runs, so that the commit has little left to write.
    bank.exec(QStringLiteral("PRAGMA cache_size=64"));
    // The restored pages stay in the log until the program's next write folds them into
    // the file, as SQLite does after any large write; the candidate does not wait for it here.
    sqlite3_db_config(bank.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A second thread checks the file from the start; this one joins it once the safety
    // snapshot and all but the last page are written. The copy commits only once the
    // whole check has passed and the snapshot is on disk under its name.
    IntegrityCheck integrity(file);
    auto beside = std::async(std::launch::async, [&integrity] { integrity.work(); });
    PartFile safety(safetySnapshotPath(bankPath));
    BankSnapshot::write(bankPath, safety.handle());
    // A backup of an earlier version is brought up to date in a copy, inside this restore:
    // the bank takes the steps' result or stays as it was.
    const bool earlier = BankVersion::of(source) < BankVersion::current();
    std::optional<PageSizeCopy> converted;
    if (source.pageSize() != bank.pageSize() || earlier) {
        integrity.work();
        beside.get();
        converted.emplace(file, bank.pageSize(), QFileInfo(bankPath).absolutePath());
        if (earlier)
            BankVersion::bringUpToDate(converted->path());
    }
    const sqlite::Connection& from = converted ? converted->connection() : source;
    sqlite::PageCopy copy(from, bank);
    for (qint64 left = from.pageCount() - 1; left > 0; left -= kPagesPerChunk)
        copy.copy(static_cast<int>(std::min<qint64>(left, kPagesPerChunk)));
    if (beside.valid()) {
        integrity.work();
        beside.get();
    }
    // The snapshot replaces the last one only now, so that restoring that one reads it
    // (through the source's open file) before it is replaced.
    safety.commit();
    copy.finish();
    // What the candidate is told rests on what the bank now reads.
    if (BankContent::digest(bank) != BankContent::digest(from))
        throw KaivoraError(QStringLiteral("the bank does not hold the restored content"));
}
}

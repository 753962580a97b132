#include "store/bank_snapshot.h"
#include "store/sqlite_connection.h"
#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
bool writeAll(int out, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(out, data, static_cast<size_t>(size));
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Copies the bank file's own bytes to out, or returns false where the file alone does
// not hold the bank as it is. A reader keeps its view for as long as its transaction
// lasts, and SQLite lets no checkpoint write into the file beyond what that reader sees;
// once a checkpoint has put the whole log into the file, the file is the reader's view.
// The bytes are read through the reader's own descriptor of the bank.
bool copyWholeFile(const QString& bankPath, int out)
{
    const sqlite::Connection reader(bankPath, SQLITE_OPEN_READWRITE);
    reader.exec(QStringLiteral("BEGIN"));
    const qint64 pageSize = reader.pageSize();
    const qint64 bytes = reader.pageCount() * pageSize;
    const sqlite::Connection checkpointer(bankPath, SQLITE_OPEN_READWRITE);
    // Frames in the log, and how many of them are in the file; a reader elsewhere may hold some back.
    const QStringList state = checkpointer.row(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    const bool whole = state.size() == 3 && state.at(1) == state.at(2);
    if (whole) {
        const qint64 chunk = std::max<qint64>(pageSize, (1 << 20) / pageSize * pageSize);
        QByteArray buffer(static_cast<qsizetype>(chunk), Qt::Uninitialized);
        for (qint64 from = 0; from < bytes; from += chunk) {
            const int size = static_cast<int>(std::min(chunk, bytes - from));
            reader.readFile(from, buffer.data(), size);
            if (!writeAll(out, buffer.constData(), size))
                throw KaivoraError(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    reader.exec(QStringLiteral("COMMIT"));
    return whole;
}

// The snapshot through SQLite's pages, changes still in the log included.
QByteArray pagesOf(const QString& bankPath)
{
    const sqlite::Connection bank(bankPath, SQLITE_OPEN_READWRITE);
    bank.mapForReading();
    const sqlite::Connection memory(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
    sqlite::PageCopy(bank, memory).finish();
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory.get(), "main", &size, 0);
    if (!bytes)
        throw memory.error();
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    return content;
}

// Starts putting what was written to the open file on disk, without waiting for it.
void startWriting(int file)
{
    // Silently: this only starts early what the sync does in any case.
    ::sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
}
}

namespace BankSnapshot {
void write(const QString& bankPath, int out)
{
    if (!copyWholeFile(bankPath, out)) {
        const QByteArray pages = pagesOf(bankPath);
        if (::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0 || !writeAll(out, pages.constData(), pages.size()))
            throw KaivoraError(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // The bank is in WAL mode; the header marks the snapshot as a single self-contained
    // file, opened without a log beside it.
    if (::pwrite(out, "\x01\x01", 2, 18) != 2)
        throw KaivoraError(QString::fromLocal8Bit(std::strerror(errno)));
    startWriting(out);
}
}

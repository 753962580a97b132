#include "store/page_size_copy.h"
#include "store/error.h"
#include "store/part_file.h"
#include <QFile>
#include <sqlite3.h>

PageSizeCopy::PageSizeCopy(const QString& file, int pageSize, const QString& folder)
    : path_(PartFile::namedPart(folder))
{
    // A file read as it stands keeps its page size through VACUUM INTO, so the copy is
    // made first and then vacuumed with the new size. VACUUM runs outside any
    // transaction, on connections of its own.
    sqlite::Connection::readOnly(file).exec(
        QStringLiteral("VACUUM INTO '%1'").arg(QString(path_).replace(QLatin1Char('\''), QStringLiteral("''"))));
    connection_.emplace(path_, SQLITE_OPEN_READWRITE);
    connection_->exec(QStringLiteral("PRAGMA page_size=%1").arg(pageSize));
    connection_->exec(QStringLiteral("VACUUM"));
    if (connection_->pageSize() != pageSize)
        throw KaivoraError(QStringLiteral("page size stays %1").arg(connection_->pageSize()));
}

PageSizeCopy::~PageSizeCopy()
{
    connection_.reset();
    QFile::remove(path_);
}

#pragma once
#include "store/sqlite_connection.h"
#include <QString>
#include <optional>

// A copy of a checked bank file with the given page size, in a folder of the program's
// own: pages of one size cannot go into a bank in WAL mode whose pages have another, and
// a file of an earlier version is brought up to date in the copy, never in itself.
// The copy is removed with the object.
class PageSizeCopy {
public:
    // Throws KaivoraError.
    PageSizeCopy(const QString& file, int pageSize, const QString& folder);
    ~PageSizeCopy();
    PageSizeCopy(const PageSizeCopy&) = delete;
    PageSizeCopy& operator=(const PageSizeCopy&) = delete;

    const sqlite::Connection& connection() const { return *connection_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    std::optional<sqlite::Connection> connection_;
};

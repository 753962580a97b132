#include "store/bank_files.h"
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
const char* const kCompanions[] = {"", "-wal", "-shm", "-journal"};

bool sameFile(const QString& a, const QString& b)
{
    struct stat first;
    struct stat second;
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
}

namespace BankFiles {
bool isBankOrCompanion(const QString& bankPath, const QString& path)
{
    const QFileInfo bank(bankPath);
    const QFileInfo file(path);
    // A companion that does not exist yet is known by its folder and its name.
    const bool bankFolder = sameFile(file.absolutePath(), bank.absolutePath());
    for (const char* suffix : kCompanions) {
        const QString companion = bank.absoluteFilePath() + QLatin1String(suffix);
        if (sameFile(path, companion))
            return true;
        if (bankFolder && file.fileName().compare(QFileInfo(companion).fileName(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
}

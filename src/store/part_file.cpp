#include "store/part_file.h"
#include "store/error.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const QString kPrefix = QStringLiteral(".kaivora-part-");
// A part still being written is touched far more often than this.
constexpr int kStaleSeconds = 10 * 60;

KaivoraError systemError(const QString& what)
{
    return KaivoraError(QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + what);
}

// A new, unused hidden name in folder; the file is created and left empty.
QString newPartName(const QString& folder)
{
    QTemporaryFile file(QDir(folder).filePath(kPrefix + QStringLiteral("XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        throw KaivoraError(file.errorString() + QStringLiteral(": ") + folder);
    return file.fileName();
}

bool syncFolder(const QString& folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}
}

PartFile::PartFile(const QString& target)
    : target_(target)
{
    const QString folder = QFileInfo(target).absolutePath();
    file_ = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (file_ >= 0)
        return;
    // A file system without unnamed files.
    named_ = newPartName(folder);
    file_ = ::open(QFile::encodeName(named_).constData(), O_RDWR | O_CLOEXEC);
    if (file_ < 0)
        throw systemError(target);
}

PartFile::~PartFile()
{
    if (file_ >= 0)
        ::close(file_);
    if (!named_.isEmpty())
        QFile::remove(named_);
}

void PartFile::commit()
{
    if (::fsync(file_) != 0)
        throw systemError(target_);
    const QString folder = QFileInfo(target_).absolutePath();
    if (named_.isEmpty()) {
        // The unnamed file gets a hidden name for the instant before the rename.
        const QString name = newPartName(folder);
        QFile::remove(name);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW) != 0)
            throw systemError(target_);
        named_ = name;
    }
    if (std::rename(QFile::encodeName(named_).constData(), QFile::encodeName(target_).constData()) != 0)
        throw systemError(target_);
    named_.clear();
    if (!syncFolder(folder))
        throw systemError(folder);
}

QString PartFile::namedPart(const QString& folder)
{
    return newPartName(folder);
}

void PartFile::removeStale(const QString& folder)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kStaleSeconds);
    for (const QFileInfo& file : QDir(folder).entryInfoList({kPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (file.lastModified() < before)
            QFile::remove(file.absoluteFilePath()); // Silently: a leftover that stays is tried again next time.
}

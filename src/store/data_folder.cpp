#include "store/data_folder.h"
#include "store/error.h"
#include "store/program_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString& chosen()
{
    static QString folder;
    return folder;
}

bool writable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

void syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw KaivoraError(QStringLiteral("cannot write %1").arg(path));
}
}

namespace DataFolder {
QString path()
{
    return chosen().isEmpty() ? ProgramFolder::path() : chosen();
}

QString file(const QString& relative)
{
    return path() + relative;
}

bool perUser()
{
    return path() != ProgramFolder::path();
}

void use(const QString& folder)
{
    chosen() = folder.isEmpty() ? QString() : ProgramFolder::normalized(folder);
}

QString backupFolder()
{
    if (!perUser())
        return QString();
    const QString folder = file(QStringLiteral("数据备份"));
    return QDir().mkpath(folder) ? folder : QString();
}

QString choose(const QString& programFolder, const QString& userFolder)
{
    const QDir program(programFolder);
    // A program folder without a Data folder yet is the candidate's if they may make one.
    const bool dataWritable = program.exists(QStringLiteral("Data")) ? writable(program.filePath(QStringLiteral("Data")))
                                                                      : true;
    if (writable(programFolder) && dataWritable && !program.exists(QString::fromLatin1(kPerUserMark)))
        return ProgramFolder::normalized(programFolder);
    return ProgramFolder::normalized(userFolder);
}

void resolve(const QString& userFolder)
{
    const QString folder = choose(ProgramFolder::path(), userFolder);
    if (!QDir().mkpath(folder + QStringLiteral("Data")))
        throw KaivoraError(QStringLiteral("无法创建数据文件夹：%1Data").arg(folder));
    use(folder == ProgramFolder::path() ? QString() : folder);
}

void resolveForThisUser()
{
    resolve(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void provideShippedBank(const QString& bank)
{
    if (perUser())
        provideBank(ProgramFolder::file(QStringLiteral("Data/med.db")), bank);
}

void provideBank(const QString& shipped, const QString& bank)
{
    if (QFileInfo::exists(bank))
        return;
    const QString part = bank + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(shipped, part))
        throw KaivoraError(QStringLiteral("题库无法复制：%1 → %2").arg(shipped, bank));
    // The candidate's marks are theirs alone.
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    syncFile(part);
    // rename() refuses an existing target: a bank that appeared meanwhile stays.
    if (!QFile::rename(part, bank)) {
        QFile::remove(part);
        if (!QFileInfo::exists(bank))
            throw KaivoraError(QStringLiteral("题库无法复制：%1 → %2").arg(shipped, bank));
    }
    syncFile(QFileInfo(bank).absolutePath());
}
}

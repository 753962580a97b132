#include "import/import_picture.h"
#include "store/error.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ImportPicture {
namespace {
QString outside(const QString& name)
{
    return QStringLiteral("图片只能是本文件所在文件夹或其下文件夹中的文件：%1").arg(name);
}

QString tooLarge(const QString& name, qint64 size)
{
    return QStringLiteral("图片文件 %1 有 %2 MB，超过 %3 MB").arg(name).arg(double(size) / (1024 * 1024), 0, 'f', 1).arg(kMaxBytes / (1024 * 1024));
}

QString notPicture(const QString& name)
{
    return QStringLiteral("图片文件 %1 不是 PNG、JPEG、GIF 或 BMP 图片").arg(name);
}

constexpr qint64 kHeadBytes = 32;

// Reads the head, or the whole file but at most one byte past the limit, so that a huge
// file is never read whole.
QString readInto(const QString& path, const QString& name, QByteArray& bytes, qint64 upTo)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("图片文件无法读取：%1").arg(name);
    if (file.size() > kMaxBytes)
        return tooLarge(name, file.size());
    bytes = file.read(upTo);
    if (bytes.size() > kMaxBytes)
        return tooLarge(name, bytes.size());
    return isPicture(bytes) ? QString() : notPicture(name);
}
}

bool isPicture(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("GIF87a")
           || bytes.startsWith("GIF89a") || (bytes.startsWith("BM") && bytes.size() > 26);
}

Found find(const QString& folder, const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (QDir::isAbsolutePath(name) || name.startsWith(u'\\') || drive.match(name).hasMatch())
        return {{}, QStringLiteral("图片应写成本文件所在文件夹中的文件名，不能写完整路径：%1").arg(name)};
    if (name.split(separators).contains(QStringLiteral("..")))
        return {{}, outside(name)};
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QFileInfo info(QDir(folder).filePath(QString(name).replace(u'\\', u'/')));
    if (!info.exists() || base.isEmpty())
        return {{}, QStringLiteral("图片文件不存在：%1").arg(name)};
    // Links are followed to where they lead; that place must still be inside the folder.
    const QString real = info.canonicalFilePath();
    if (!real.startsWith(base + u'/'))
        return {{}, outside(name)};
    if (!QFileInfo(real).isFile())
        return {{}, QStringLiteral("图片文件不存在：%1").arg(name)};
    QByteArray bytes;
    const QString problem = readInto(real, name, bytes, kHeadBytes);
    return problem.isEmpty() ? Found{real, {}} : Found{{}, problem};
}

QByteArray load(const QString& path)
{
    QByteArray bytes;
    const QString problem = readInto(path, QFileInfo(path).fileName(), bytes, kMaxBytes + 1);
    if (!problem.isEmpty())
        throw KaivoraError(problem);
    return bytes;
}
}

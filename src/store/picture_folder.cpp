#include "store/picture_folder.h"
#include "store/data_folder.h"
#include "store/program_folder.h"
#include <QFileInfo>
#include <QUrl>

namespace PictureFolder {
QString importFolder()
{
    return DataFolder::file(QStringLiteral("pic"));
}

namespace {
// The data folder's copy of a picture imported there; empty when it has none.
QString importedFile(const QString& picurl)
{
    if (!DataFolder::perUser() || QFileInfo(picurl).isAbsolute())
        return QString();
    const QString file = DataFolder::file(picurl);
    return QFileInfo(file).isFile() ? file : QString();
}
}

QString fileOf(const QString& picurl)
{
    const QString imported = importedFile(picurl);
    return imported.isEmpty() ? ProgramFolder::file(picurl) : imported;
}

QString pageSource(const QString& picurl)
{
    const QString imported = importedFile(picurl);
    return imported.isEmpty() ? QStringLiteral("./") + picurl : QUrl::fromLocalFile(imported).toString(QUrl::FullyEncoded);
}
}

#include "platform/pdf_target.h"
#include "platform/dialogs.h"
#include <QDir>
#include <QFileInfo>

namespace PdfTarget {
QString choose(const QString& proposedName, const QString& what)
{
    QString path = Dialogs::instance().saveFileName(proposedName, QStringLiteral("PDF 文件 (*.pdf)|*.pdf"));
    if (path.isEmpty())
        return QString();
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path)
        && Dialogs::instance().ask(QStringLiteral("“%1”已经存在，要用%2替换它吗？").arg(QDir::toNativeSeparators(path), what),
                                   QStringLiteral("提示"), Dialogs::Buttons::OkCancel)
               != Dialogs::Answer::Ok)
        return QString();
    return path;
}
}

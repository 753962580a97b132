#include "import/import_source.h"
#include "import/sheet_layout.h"
#include "import/sheet_reader.h"
#include "import/text_layout.h"
#include <QFileInfo>

namespace ImportSource {
SourceFile read(const QString& path, const QuestionTypes::Catalog& types, const std::atomic_bool* cancel)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw ImportError(QStringLiteral("%1：文件不存在。").arg(path));
    if (info.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return TextLayout::read(path, types);
    return SheetLayout::questionsOf(SheetReader::read(path, cancel), path);
}

QString filter()
{
    return QStringLiteral("试题文件 (*.xlsx *.ods *.csv *.txt)|*.xlsx *.ods *.csv *.txt");
}
}

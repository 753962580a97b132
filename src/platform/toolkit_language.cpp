#include "platform/toolkit_language.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ToolkitLanguage {
void chooseChinese()
{
    // The toolkit reads the system locale from the environment when it first needs it.
    qputenv("LC_ALL", "zh_CN.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

bool install(QCoreApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool base = false;
    for (const char* name : {"qtbase_zh_CN", "qtwebengine_zh_CN"}) {
        auto* translator = new QTranslator(&app);
        if (!translator->load(QString::fromLatin1(name), folder)) {
            delete translator;
            continue;
        }
        app.installTranslator(translator);
        base = base || qstrcmp(name, "qtbase_zh_CN") == 0;
    }
    return base;
}
}

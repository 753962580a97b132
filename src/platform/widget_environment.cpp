#include "platform/widget_environment.h"
#include "platform/dialogs.h"
#include "platform/toolkit_language.h"
#include <QCoreApplication>
#include <unistd.h>

namespace WidgetEnvironment {
void prepare()
{
    // The engine refuses to run its sandbox as root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ToolkitLanguage::chooseChinese();
    static QtDialogs real;
    Dialogs::setStandard(&real);
}
}

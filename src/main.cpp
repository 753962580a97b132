#include "app/program.h"
#include "platform/widget_environment.h"
#include "import/import_cli.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    // An import from the command line needs no window.
    if (ImportCli::wanted(argc, argv))
        return ImportCli::run(argc, argv);
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    return Program::run(app);
}

// calc: the calculator that the exam window starts beside the exam.
#include "../tool_usage.h"
#include "calc_window.h"
#include <QApplication>

namespace {
constexpr char kUsage[] =
    "usage: calc\n"
    "The calculator of Kaivora's mock exam: digits, + - * /, Enter for the result,\n"
    "Esc to clear.\n";
}

int main(int argc, char** argv)
{
    if (ToolUsage::asksForHelp(argc, argv))
        return ToolUsage::check(argc, argv, kUsage);
    QApplication app(argc, argv);
    // The toolkit has taken its own options; anything else is not the calculator's.
    if (const int status = ToolUsage::check(argc, argv, kUsage); status >= 0)
        return status;
    app.setApplicationName(QStringLiteral("calc"));
    app.setApplicationDisplayName(QStringLiteral("计算器"));
    CalcWindow window;
    window.show();
    return app.exec();
}

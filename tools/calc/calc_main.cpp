// calc [--beside X,Y,W,H --link NAME [--clear X,Y,W,H;...]]: started by an exam, it opens
// by the exam's page area (screen coordinates) away from the places to keep clear, stays
// above the exam, comes to the front where it was when the exam asks again ("front" on
// the local link NAME) and ends with the exam, when the link closes.
#include "../tool_usage.h"
#include "calc_link.h"
#include "calc_window.h"
#include <QApplication>

namespace {
constexpr char kUsage[] =
    "usage: calc [--beside X,Y,W,H --link NAME [--clear X,Y,W,H;...]]\n"
    "The calculator of Kaivora's mock exam: digits, + - * /, Enter for the result, Esc to\n"
    "clear. An exam starts it beside its page area (screen coordinates), away from the\n"
    "places given to keep clear (the most important first), and ends it by closing the\n"
    "local link NAME; until then closing the window only hides it, in its place.\n";
}

int main(int argc, char** argv)
{
    if (ToolUsage::asksForHelp(argc, argv))
        return ToolUsage::check(argc, argv, kUsage);
    QApplication app(argc, argv);
    // The toolkit has taken its own options; anything else is not the calculator's.
    if (const int status = ToolUsage::check(argc, argv, kUsage, {"--beside=", "--link=", "--clear="}); status >= 0)
        return status;
    app.setApplicationName(QStringLiteral("calc"));
    app.setApplicationDisplayName(QStringLiteral("计算器"));
    CalcWindow window;
    CalcLink exam(window, app.arguments());
    // Closed, it waits hidden where the candidate left it; the exam brings it back there.
    app.setQuitOnLastWindowClosed(!exam.linked());
    QObject::connect(&exam, &CalcLink::ended, &app, &QApplication::quit);
    window.show();
    return app.exec();
}

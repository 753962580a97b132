// calc [--beside X,Y,W,H --link NAME]: started by an exam, it opens beside the exam's page
// area (screen coordinates), stays above the exam, comes to the front when the exam asks
// again ("front" on the local link NAME) and ends with the exam, when the link closes.
#include "../tool_usage.h"
#include "calc_window.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QLocalSocket>
#include <QRect>

namespace {
QRect areaFrom(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    return {parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt()};
}
}

namespace {
constexpr char kUsage[] =
    "usage: calc [--beside X,Y,W,H --link NAME]\n"
    "The calculator of Kaivora's mock exam: digits, + - * /, Enter for the result, Esc to\n"
    "clear. An exam starts it beside its page area (screen coordinates) and ends it by\n"
    "closing the local link NAME.\n";
}

int main(int argc, char** argv)
{
    if (ToolUsage::asksForHelp(argc, argv))
        return ToolUsage::check(argc, argv, kUsage);
    QApplication app(argc, argv);
    // The toolkit has taken its own options; anything else is not the calculator's.
    if (const int status = ToolUsage::check(argc, argv, kUsage, {"--beside=", "--link="}); status >= 0)
        return status;
    app.setApplicationName(QStringLiteral("calc"));
    app.setApplicationDisplayName(QStringLiteral("计算器"));
    QCommandLineParser options;
    const QCommandLineOption beside(QStringLiteral("beside"), QStringLiteral("area to open beside"), QStringLiteral("x,y,w,h"));
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("local link of the exam"), QStringLiteral("name"));
    options.addOptions({beside, link});
    options.process(app);

    CalcWindow window;
    const QRect area = areaFrom(options.value(beside));
    if (area.isValid())
        window.keepBeside(area);
    QLocalSocket exam;
    if (options.isSet(link)) {
        QObject::connect(&exam, &QLocalSocket::readyRead, &window, [&] {
            while (exam.canReadLine())
                if (exam.readLine().trimmed() == "front")
                    window.comeToFront();
        });
        // The exam is over (or never answered): the calculator goes with it.
        QObject::connect(&exam, &QLocalSocket::disconnected, &app, &QApplication::quit);
        QObject::connect(&exam, &QLocalSocket::errorOccurred, &app, &QApplication::quit);
        exam.connectToServer(options.value(link));
    }
    window.show();
    return app.exec();
}

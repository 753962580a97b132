// calc [--beside X,Y,W,H --link NAME [--clear X,Y,W,H;...]]: started by an exam, it opens
// by the exam's page area (screen coordinates) away from the places to keep clear, stays
// above the exam, comes to the front where it was when the exam asks again ("front" on
// the local link NAME) and ends with the exam, when the link closes.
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

QList<QRect> areasFrom(const QString& text)
{
    QList<QRect> areas;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const QRect area = areaFrom(part); area.isValid())
            areas.append(area);
    return areas;
}
}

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
    QCommandLineParser options;
    const QCommandLineOption beside(QStringLiteral("beside"), QStringLiteral("area to open beside"), QStringLiteral("x,y,w,h"));
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("local link of the exam"), QStringLiteral("name"));
    const QCommandLineOption clear(QStringLiteral("clear"), QStringLiteral("places to keep clear"), QStringLiteral("x,y,w,h;..."));
    options.addOptions({beside, link, clear});
    options.process(app);

    CalcWindow window;
    const QRect area = areaFrom(options.value(beside));
    if (area.isValid())
        window.keepBeside(area, areasFrom(options.value(clear)));
    QLocalSocket exam;
    if (options.isSet(link)) {
        // Closed, it waits hidden where the candidate left it; the exam brings it back there.
        app.setQuitOnLastWindowClosed(false);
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

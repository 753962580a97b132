/*
 * Reads the exam's options, places the calculator window by them, and holds the local socket to
 * the exam. Each "front" line from the exam brings the window forward, and a disconnect or socket
 * error emits ended(). Without a link name no socket is opened, so the calculator runs alone.
 */
#include "calc_link.h"
#include "calc_window.h"
#include <QCommandLineParser>

namespace {
// "10,20,300,400" gives QRect(10,20,300,400); any other count of parts gives a null rect, and a
// non-number reads as 0, so a zero width or height makes the result invalid.
QRect areaFrom(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    return {parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt()};
}

// "0,0,10,10;;bad" yields one area: empty parts are skipped and invalid ones dropped, keeping the
// given order, which is the order of importance.
QList<QRect> areasFrom(const QString& text)
{
    QList<QRect> areas;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const QRect area = areaFrom(part); area.isValid())
            areas.append(area);
    return areas;
}
}

CalcLink::CalcLink(CalcWindow& window, const QStringList& arguments)
    : window_(window)
{
    QCommandLineParser options;
    const QCommandLineOption beside(QStringLiteral("beside"), QStringLiteral("area to open beside"), QStringLiteral("x,y,w,h"));
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("local link of the exam"), QStringLiteral("name"));
    const QCommandLineOption clear(QStringLiteral("clear"), QStringLiteral("places to keep clear"), QStringLiteral("x,y,w,h;..."));
    options.addOptions({beside, link, clear});
    // The program has refused unknown options before.
    options.parse(arguments);
    // Without --beside the value is empty and the area invalid: the window system places the
    // window, and --clear is then ignored.
    const QRect area = areaFrom(options.value(beside));
    if (area.isValid())
        window_.keepBeside(area, areasFrom(options.value(clear)));
    link_ = options.value(link);
    // No link: nothing is connected, linked() stays false, and ended() is never emitted.
    if (link_.isEmpty())
        return;
    connect(&exam_, &QLocalSocket::readyRead, this, [this] {
        // Reads every whole line buffered; a partial line waits for the next readyRead.
        while (exam_.canReadLine())
            if (exam_.readLine().trimmed() == "front")
                window_.comeToFront();
    });
    // The exam is over (or never answered): the calculator goes with it.
    connect(&exam_, &QLocalSocket::disconnected, this, &CalcLink::ended);
    // A server that cannot be reached also ends the calculator, not only a later disconnect.
    connect(&exam_, &QLocalSocket::errorOccurred, this, &CalcLink::ended);
    exam_.connectToServer(link_);
}

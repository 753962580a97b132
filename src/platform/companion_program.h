#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLocalServer;
class QLocalSocket;

// A helper program of the program folder that works beside one window: the first
// request starts it beside an area of the screen, a later one brings it to the front,
// and it ends when this object goes. It is told "--beside x,y,w,h --link NAME" (and, where
// given, "--clear x,y,w,h;..." of places not to cover, the most important first), keeps
// the local link NAME open while it runs and comes to the front on a "front" line.
class CompanionProgram : public QObject {
public:
    CompanionProgram(const QString& path, QObject* parent);
    ~CompanionProgram() override;

    // Starts the program beside the area (screen coordinates), or brings the
    // running one to the front. False when it could not be started.
    bool open(const QRect& area, const QList<QRect>& keepClear = {});
    // The program runs and holds its link.
    bool linked() const;

private:
    QString path_;
    QLocalServer* server_ = nullptr;
    QPointer<QLocalSocket> link_;
    // A start that has not linked yet, so that a quick second press starts no second program.
    qint64 startedAt_ = -1;
};

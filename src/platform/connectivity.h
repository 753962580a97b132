#pragma once
#include <QObject>
#include <QUrl>

// One question whether the computer is online. answered() follows once, from the event
// loop, never from inside the call that asked; the check then deletes itself.
class OnlineCheck : public QObject {
    Q_OBJECT
public:
    explicit OnlineCheck(QObject* parent) : QObject(parent) {}
    // A check whose answer is already known.
    static OnlineCheck* known(bool online, QObject* parent);

signals:
    void answered(bool online);

protected:
    // Announces the answer once and goes.
    void answer(bool online);

private:
    bool answered_ = false;
};

// Whether the computer is online. Tests install an answer of their own.
class Connectivity {
public:
    virtual ~Connectivity() = default;
    // probe: a server to try when the system cannot tell. The check belongs to parent
    // until it has answered.
    virtual OnlineCheck* check(const QUrl& probe, QObject* parent) = 0;

    static Connectivity& instance();
    // Takes no ownership; nullptr puts the system's answer back.
    static void install(Connectivity* connectivity);
};

// The system's reachability where the platform reports it; otherwise a quick
// connection to the probe's host; a platform with neither counts as online.
class SystemConnectivity : public Connectivity {
public:
    OnlineCheck* check(const QUrl& probe, QObject* parent) override;
    // Whether the probe's host accepts a connection within the time.
    static OnlineCheck* reachable(const QUrl& probe, int timeoutMs, QObject* parent);
};

#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class HttpGet;
class OnlineCheck;
class PracticeHost;
class QTimer;

// Whether a newer release is out: once right after start-up from the release descriptor
// fetched from the update server, and on request from the descriptors already present.
// When one is, the candidate is told and the updater of the program folder starts.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(PracticeHost& host);
    ~UpdateCheck() override;

    // The start-up timer's first tick: fetches the descriptor into tmp.ini and decides.
    // Returns at once; every failure is silent.
    void checkAtStartup();
    // "软件升级": asks whether the computer is online and answers once it knows; a click
    // while the question is out asks nothing more.
    void checkForUpdate();

    void setTimeout(int ms) { timeoutMs_ = ms; }
    QTimer* timer() const { return startupTimer_; }

signals:
    // The automatic check has ended, whatever its outcome.
    void finished();

private:
    void downloaded(bool ok, const QByteArray& body);
    void whenPageIsFree(const std::function<void()>& step);
    void tellManualCheck(bool online);
    bool decide();

    PracticeHost& host_;
    QTimer* startupTimer_ = nullptr;
    HttpGet* download_ = nullptr;
    QPointer<OnlineCheck> manualCheck_;
    int timeoutMs_ = 5000;
};

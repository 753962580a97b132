#include "platform/connectivity.h"
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int kProbeTimeoutMs = 2000;

Connectivity*& installed()
{
    static Connectivity* connectivity = nullptr;
    return connectivity;
}

// A connection to the probe's host: online once it is made, offline on an error or
// when the time is up.
class ConnectionCheck : public OnlineCheck {
public:
    ConnectionCheck(const QUrl& probe, int timeoutMs, QObject* parent)
        : OnlineCheck(parent)
        , socket_(new QTcpSocket(this))
    {
        socket_->setProxy(QNetworkProxy::NoProxy);
        connect(socket_, &QTcpSocket::connected, this, [this] { answer(true); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] { answer(false); });
        QTimer::singleShot(timeoutMs, this, [this] { answer(false); });
        socket_->connectToHost(probe.host(), quint16(probe.port(probe.scheme() == QLatin1String("https") ? 443 : 80)));
    }

private:
    QTcpSocket* socket_;
};
}

OnlineCheck* OnlineCheck::known(bool online, QObject* parent)
{
    auto* check = new OnlineCheck(parent);
    QTimer::singleShot(0, check, [check, online] { check->answer(online); });
    return check;
}

void OnlineCheck::answer(bool online)
{
    if (answered_)
        return;
    answered_ = true;
    emit answered(online);
    deleteLater();
}

Connectivity& Connectivity::instance()
{
    static SystemConnectivity real;
    return installed() ? *installed() : real;
}

void Connectivity::install(Connectivity* connectivity)
{
    installed() = connectivity;
}

OnlineCheck* SystemConnectivity::check(const QUrl& probe, QObject* parent)
{
    using Reachability = QNetworkInformation::Reachability;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        switch (QNetworkInformation::instance()->reachability()) {
        case Reachability::Online: return OnlineCheck::known(true, parent);
        case Reachability::Disconnected:
        case Reachability::Local: return OnlineCheck::known(false, parent);
        // A network without the Internet, or an answer not known yet: ask the server.
        case Reachability::Site:
        case Reachability::Unknown: break;
        }
    }
    if (probe.host().isEmpty())
        return OnlineCheck::known(true, parent);
    return reachable(probe, kProbeTimeoutMs, parent);
}

OnlineCheck* SystemConnectivity::reachable(const QUrl& probe, int timeoutMs, QObject* parent)
{
    return new ConnectionCheck(probe, timeoutMs, parent);
}

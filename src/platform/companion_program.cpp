#include "platform/companion_program.h"
#include "platform/shell.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
// How long a started program may take to link before a press starts it again.
constexpr qint64 kLinkWaitMs = 10000;
int serial = 0;
}

CompanionProgram::CompanionProgram(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
    , server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QStringLiteral("kaivora-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QLocalServer::removeServer(name);
    // Without a link the program still starts; it just cannot be brought back.
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        QLocalSocket* socket = server_->nextPendingConnection();
        if (link_)
            link_->deleteLater();
        link_ = socket;
        startedAt_ = -1;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    });
}

CompanionProgram::~CompanionProgram()
{
    if (link_)
        link_->abort();
}

bool CompanionProgram::linked() const
{
    return link_ && link_->state() == QLocalSocket::ConnectedState;
}

namespace {
QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
}

bool CompanionProgram::open(const QRect& area, const QList<QRect>& keepClear)
{
    if (linked()) {
        link_->write("front\n");
        link_->flush();
        return true;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (startedAt_ >= 0 && now - startedAt_ < kLinkWaitMs)
        return true;
    QStringList args{QStringLiteral("--beside"), rectText(area), QStringLiteral("--link"), server_->serverName()};
    QStringList clear;
    for (const QRect& place : keepClear)
        if (!place.isEmpty())
            clear.append(rectText(place));
    if (!clear.isEmpty())
        args << QStringLiteral("--clear") << clear.join(QLatin1Char(';'));
    const bool started = Shell::instance().startProgram(path_, args);
    startedAt_ = started ? now : -1;
    return started;
}

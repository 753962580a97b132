#include "platform/single_program.h"
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <unistd.h>

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
constexpr int kAnswerMs = 3000;
// The first program may still be between its lock and its socket.
constexpr int kHandOverMs = 10000;
constexpr int kRetryMs = 100;
}

SingleProgram::SingleProgram(const QString& bankPath, QObject* parent)
    : QObject(parent)
    , bankPath_(QFileInfo(bankPath).absoluteFilePath())
    , lock_(lockFile(bankPath_))
{
    lock_.setStaleLockTime(kStaleLockTime);
}

QString SingleProgram::lockFile(const QString& bankPath)
{
    return QFileInfo(bankPath).absoluteFilePath() + QStringLiteral(".lock");
}

SingleProgram::~SingleProgram() = default;

QString SingleProgram::serverName(const QString& bankPath)
{
    const QString canonical = QFileInfo(bankPath).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QFileInfo(bankPath).absoluteFilePath() : canonical).toUtf8();
    return QStringLiteral("kaivora-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24)));
}

bool SingleProgram::claim()
{
    if (!lock_.tryLock(0))
        return false;
    const QString name = serverName(bankPath_);
    // A socket left by a killed program would refuse the new one.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleProgram::serve);
    // Without the socket the bank is still held; later starts then only wait and give up.
    server_->listen(name);
    return true;
}

void SingleProgram::serve()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kRaise) {
                emit raiseRequested();
                socket->write(kRaised);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleProgram::askToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(bankPath_));
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(kRaise);
    socket.flush();
    while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerMs)) {
    }
    return socket.canReadLine() && socket.readLine() == kRaised;
}

SingleProgram::Outcome SingleProgram::claimOrHandOver()
{
    const QDeadlineTimer deadline(kHandOverMs);
    do {
        // The holder may end meanwhile: then this start takes the bank itself.
        if (claim())
            return Outcome::Claimed;
        if (askToRaise())
            return Outcome::HandedOver;
        QThread::msleep(kRetryMs);
    } while (!deadline.hasExpired());
    return Outcome::Busy;
}

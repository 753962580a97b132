#pragma once
#include "sync/sync_server.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

class BackgroundJob;

// One sync at a time on a thread of its own, with its own bank and server connections:
// nothing the candidate does waits for the server. The outcome arrives as a signal.
class SyncJob : public QObject {
    Q_OBJECT
public:
    // exitWaitMs bounds how long the program's end waits for a sync still running.
    SyncJob(const SyncServer::Settings& settings, QObject* parent = nullptr, int exitWaitMs = 2000);
    ~SyncJob() override;

    void setPassword(const QString& password) { password_ = password; }
    const QString& password() const { return password_; }
    // Starts a sync; false while one runs.
    bool start();
    bool running() const;
    // Waits for the sync that runs, at most msecs.
    bool wait(int msecs);

signals:
    void synced(const QDateTime& at, bool teacher);
    // The reason, for the status bar; wrongPassword when the server refused the account.
    void failed(const QString& reason, bool wrongPassword);

private:
    SyncServer::Settings settings_;
    QString password_;
    BackgroundJob* job_;
    std::shared_ptr<bool> teacher_ = std::make_shared<bool>(false);
};

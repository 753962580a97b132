#pragma once
#include "platform/room.h"
#include "sync/sync_server.h"
#include <QDateTime>
#include <QObject>
#include <QTimer>

class PracticeHost;
class PasswordKeeper;
class QLabel;
class QPushButton;
class SyncJob;
class ClassWindow;

// Progress on every computer: with a [sync] server in kaivora.ini, the candidate's
// changes go at start, soon after each change, every few minutes and at exit; the status
// bar tells the state and its 同步 button syncs now. A teacher's account also opens 班级.
// Without [sync] the room shows nothing and does nothing.
class SyncRoom : public QObject, public Room {
    Q_OBJECT
public:
    static constexpr int kPollMs = 20000;
    static constexpr int kIntervalMs = 180000;

    explicit SyncRoom(PracticeHost& host);
    ~SyncRoom() override;
    QVector<RoomAction> actions() override { return {}; }

    // Syncs now, asking the password first when none is known.
    void syncNow();
    SyncJob* job() const { return job_; }
    ClassWindow* classWindow() const { return classWindow_; }

private:
    void begin();
    void askPassword(const QString& problem);
    void start();
    void poll();
    bool hasUnsent();
    void synced(const QDateTime& at, bool teacher);
    void failed(const QString& reason, bool wrongPassword);
    void openClass();

    PracticeHost& host_;
    SyncServer::Settings settings_;
    SyncJob* job_ = nullptr;
    PasswordKeeper* keeper_ = nullptr;
    QLabel* state_ = nullptr;
    QPushButton* syncButton_ = nullptr;
    QPushButton* classButton_ = nullptr;
    ClassWindow* classWindow_ = nullptr;
    QTimer poll_;
    QDateTime lastSync_;
    QString problem_;
    // Failed syncs in a row: the automatic ones wait longer after each, up to kIntervalMs.
    int failures_ = 0;
    bool keepAfterSync_ = false;
};

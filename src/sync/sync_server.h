#pragma once
#include "sync/sync_event.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Where the changes go: the sync server, a PostgreSQL database reached through ODBC
// with the candidate's own account. The server's policies let the account read and add
// its own rows and nothing else. Every failure throws KaivoraError with a message the
// candidate can read.
class SyncServer {
public:
    static constexpr int kProtocol = 1;

    struct Settings {
        QString host;
        int port = 5432;
        QString database;
        QString account;
        QString sslmode; // as libpq names it: disable, prefer, require, verify-full
        int timeoutSeconds = 5;
        bool configured() const { return !host.isEmpty() && !account.isEmpty(); }
    };

    // What the candidate is told when the server refuses the account or password.
    static QString wrongPasswordText();

    SyncServer(const Settings& settings, const QString& password);
    ~SyncServer();
    SyncServer(const SyncServer&) = delete;
    SyncServer& operator=(const SyncServer&) = delete;

    // Connects and checks that the server speaks this program's protocol.
    void open();
    // Stores the events in one transaction; those of a number it holds already are left out.
    // Returns the highest number the server held for the device before, read under a
    // lock of the device's own, so that two copies of one bank cannot both send.
    qint64 upload(const QString& device, const QList<SyncEvent>& events, qint64 expectedThrough);
    // Whether the account is a teacher's, who may open the class view.
    bool isTeacher();
    // The rows of one of the program's own statements, each value as text.
    QList<QStringList> rows(const QString& statement);
    // The clock of the device's event with this number; 0 when the server has none.
    qint64 clockOf(const QString& device, qint64 seq);
    // The other computers of the account, each with the highest number the server holds.
    QHash<QString, qint64> devices(const QString& except);
    QList<SyncEvent> download(const QString& device, qint64 after, int limit);

private:
    QString connection_;
    QSqlDatabase db();
    [[noreturn]] void fail(const QString& what) const;
};

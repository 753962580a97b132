#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of the test's own on a free loopback port, in a temporary
// folder, run as the postgres system user when the test runs as root. It holds
// database vazevad with the feedback table durev and an insert-only account.
class PostgresServer {
public:
    static constexpr const char* kUser = "kaivora";
    static constexpr const char* kPassword = "kaivora-test";

    // With keptData, the server's files live there and outlast it: a folder that holds a
    // server already is started as it is, for a benchmark's costly fill.
    explicit PostgresServer(const QString& keptData = QString());
    ~PostgresServer();

    void start();
    void stop();
    int port() const { return port_; }
    // The folder of the server's local socket, for psql and the setup scripts.
    QString socketFolder() const { return dir_.path(); }
    // Whether the server's files were there before: a kept server started again.
    bool reused() const { return reused_; }
    // The ODBC string the program is given in kaivora.ini.
    QString connectionString(const QString& password = QString::fromLatin1(kPassword)) const;
    // Runs statements as the administrator, through psql.
    void psql(const QString& statements);
    // The first value a statement reads, run as the administrator through psql.
    QString psqlValue(const QString& statement);
    // Runs a script (bash) as the administrator with psql's settings (PGHOST, PGPORT,
    // PGUSER, PGDATABASE) in its environment; returns what it printed, throws when it fails.
    QString script(const QString& path, const QStringList& arguments);
    // The sync server set up by scripts/sync_server.sh with one class 一班 of the roster's
    // "name,account" lines (and the teacher, if any); the first passwords by account.
    QHash<QString, QString> setUpSync(const QStringList& roster, const QString& teacher = QString());
    // The first passwords scripts/sync_server.sh printed, by account; accounts it kept are left out.
    static QHash<QString, QString> firstPasswords(const QString& printed);
    // The administrator's own ODBC connection to vazevad, for checks.
    QSqlDatabase admin();
    // Every row of durev as its fourteen values, in the order they arrived.
    QList<QStringList> rows();

private:
    QStringList asPostgres(const QString& program, const QStringList& arguments) const;
    void run(const QString& program, const QStringList& arguments);

    QTemporaryDir dir_;
    QString data_;
    bool reused_ = false;
    int port_ = 0;
    QString adminConnection_;
};

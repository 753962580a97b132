#include "support/postgres_server.h"
#include "support/feedback_sender.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUuid>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");
const QString kAdminPassword = QStringLiteral("admin-test");

int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free loopback port");
    return probe.serverPort();
}
}

PostgresServer::PostgresServer(const QString& keptData)
    : data_(keptData)
    , port_(freePort())
    , adminConnection_(QStringLiteral("pg-admin-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    if (data_.isEmpty())
        data_ = dir_.filePath(QStringLiteral("data"));
    reused_ = QFile::exists(data_ + QStringLiteral("/PG_VERSION"));
    if (!reused_ && !QDir().mkpath(data_))
        throw std::runtime_error("cannot make the server's folder");
    if (geteuid() == 0) {
        // PostgreSQL refuses to run as root; its own system user owns the folders.
        const passwd* postgres = getpwnam("postgres");
        for (const QString& folder : {dir_.path(), data_})
            if (!postgres || chown(QFile::encodeName(folder).constData(), postgres->pw_uid, postgres->pw_gid) != 0)
                throw std::runtime_error("no postgres system user");
    }
    if (reused_) {
        start();
        return;
    }
    QFile pw(dir_.filePath(QStringLiteral("pw")));
    if (!pw.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the password file");
    pw.write(kAdminPassword.toUtf8() + '\n');
    pw.close();
    pw.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther);
    run(kBin + QStringLiteral("initdb"),
        {QStringLiteral("-D"), data_, QStringLiteral("-U"), QStringLiteral("postgres"),
         QStringLiteral("--pwfile=") + pw.fileName(), QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"),
         QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")});
    start();
    psql(QStringLiteral("create database vazevad;"));
    QString columns;
    for (const QString& column : FeedbackSender::columns())
        columns += QStringLiteral(", ") + column + QStringLiteral(" text");
    // The account in kaivora.ini is readable by anyone who has the program: it may insert
    // into durev and do nothing else (an identity column needs no grant on its sequence).
    psql(QStringLiteral("create table durev (id integer generated always as identity primary key") + columns
         + QStringLiteral(");"
                          "revoke all on database vazevad from public;"
                          "revoke all on schema public from public;"
                          "create role %1 login password '%2';"
                          "grant connect on database vazevad to %1;"
                          "grant usage on schema public to %1;"
                          "grant insert on durev to %1;")
               .arg(QLatin1String(kUser), QLatin1String(kPassword)));
}

PostgresServer::~PostgresServer()
{
    QSqlDatabase::database(adminConnection_, false).close();
    QSqlDatabase::removeDatabase(adminConnection_);
    try {
        stop();
    } catch (...) {
    }
}

QStringList PostgresServer::asPostgres(const QString& program, const QStringList& arguments) const
{
    if (geteuid() != 0)
        return QStringList{program} + arguments;
    return QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + arguments;
}

void PostgresServer::run(const QString& program, const QStringList& arguments)
{
    const QStringList command = asPostgres(program, arguments);
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(("postgres: " + command.join(' ') + "\n" + QString::fromLocal8Bit(process.readAll())).toStdString());
}

void PostgresServer::start()
{
    run(kBin + QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), data_, QStringLiteral("-l"), dir_.filePath(QStringLiteral("log")), QStringLiteral("-w"),
         QStringLiteral("-o"), QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1").arg(port_).arg(dir_.path()), QStringLiteral("start")});
}

void PostgresServer::stop()
{
    QSqlDatabase::database(adminConnection_, false).close();
    run(kBin + QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data_, QStringLiteral("-w"), QStringLiteral("-m"),
                                          QStringLiteral("fast"), QStringLiteral("stop")});
}

QString PostgresServer::connectionString(const QString& password) const
{
    return QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=%1;DATABASE=vazevad;UID=%2;PWD=%3")
        .arg(port_)
        .arg(QLatin1String(kUser), password);
}

void PostgresServer::psql(const QString& statements)
{
    run(QStringLiteral("/usr/bin/psql"), {QStringLiteral("-h"), dir_.path(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                                          QStringLiteral("postgres"), QStringLiteral("-d"),
                                          statements.startsWith(QLatin1String("create database")) ? QStringLiteral("postgres") : QStringLiteral("vazevad"),
                                          QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"), QStringLiteral("-c"), statements});
}

QString PostgresServer::psqlValue(const QString& statement)
{
    const QStringList command = asPostgres(QStringLiteral("/usr/bin/psql"),
                                           {QStringLiteral("-h"), dir_.path(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                                            QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("vazevad"), QStringLiteral("-X"),
                                            QStringLiteral("-t"), QStringLiteral("-A"), QStringLiteral("-c"), statement});
    QProcess process;
    process.start(command.first(), command.mid(1));
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString PostgresServer::script(const QString& path, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), socketFolder());
    env.insert(QStringLiteral("PGPORT"), QString::number(port_));
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));
    env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("vazevad"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), QStringList{path} + arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(("script " + path + ": " + QString::fromLocal8Bit(process.readAllStandardError())).toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QHash<QString, QString> PostgresServer::setUpSync(const QStringList& roster, const QString& teacher)
{
    const QString script = QStringLiteral(SYNC_SERVER_SCRIPT);
    PostgresServer::script(script, {QStringLiteral("setup")});
    QFile file(dir_.filePath(QStringLiteral("roster.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write((roster.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0)
        throw std::runtime_error("cannot write the roster");
    file.close();
    QStringList arguments{QStringLiteral("class"), QStringLiteral("一班"), file.fileName()};
    if (!teacher.isEmpty())
        arguments << QStringLiteral("--teacher") << teacher;
    return firstPasswords(PostgresServer::script(script, arguments));
}

QHash<QString, QString> PostgresServer::firstPasswords(const QString& printed)
{
    QHash<QString, QString> passwords;
    for (const QString& line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 3 && !cells[2].startsWith(QLatin1Char('(')) && cells[0] != QStringLiteral("账号"))
            passwords.insert(cells[0], cells[2]);
    }
    return passwords;
}

QSqlDatabase PostgresServer::admin()
{
    QSqlDatabase db = QSqlDatabase::database(adminConnection_, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), adminConnection_);
        db.setDatabaseName(QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=%1;DATABASE=vazevad;UID=postgres;PWD=%2")
                               .arg(port_)
                               .arg(kAdminPassword));
    }
    if (!db.isOpen() && !db.open())
        throw std::runtime_error(("admin connection: " + db.lastError().text()).toStdString());
    return db;
}

QList<QStringList> PostgresServer::rows()
{
    QSqlQuery query(admin());
    if (!query.exec(QStringLiteral("select ") + FeedbackSender::columns().join(QLatin1Char(',')) + QStringLiteral(" from durev order by id")))
        throw std::runtime_error(("durev: " + query.lastError().text()).toStdString());
    QList<QStringList> result;
    while (query.next()) {
        QStringList values;
        for (int k = 0; k < FeedbackSender::columns().size(); ++k)
            values.append(query.value(k).toString());
        result.append(values);
    }
    return result;
}

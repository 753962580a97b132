#include "sync/sync_server.h"
#include "store/error.h"
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {
// The account itself, in the collation of the columns it is compared with, so that the
// server's indexes on them serve.
#define SYNC_ACCOUNT "current_user::text collate \"default\""

// A setting spliced into the ODBC connection string: host, database and account names
// never hold the string's own separators.
QString plain(const QString& value)
{
    static const QRegularExpression kPlain(QStringLiteral("^[^;{}=\\s]+$"));
    if (!kPlain.match(value).hasMatch())
        throw KaivoraError(QStringLiteral("kaivora.ini 的 [sync] 设置有误：%1").arg(value));
    return value;
}

// The password, braced so that ; and } in it mean nothing.
QString braced(const QString& value)
{
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

// A JSON string, written here: a document per string cost more than the rest of the upload.
QByteArray jsonString(const QString& text)
{
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// The events after a number as one JSON array of rows; the clock written as digits,
// beyond what a JSON double holds exactly. Events of no kind are left out.
QByteArray asJson(const QList<SyncEvent>& events, qint64 after)
{
    QByteArray rows = "[";
    for (const SyncEvent& e : events) {
        if (e.kind.isEmpty() || e.seq <= after)
            continue;
        if (rows.size() > 1)
            rows += ',';
        rows += "{\"seq\":" + QByteArray::number(e.seq) + ",\"hlc\":" + QByteArray::number(e.hlc) + ",\"kind\":" + jsonString(e.kind)
            + ",\"qkey\":" + (e.qkey.isEmpty() ? QByteArray("null") : jsonString(e.qkey)) + ",\"body\":" + e.body + '}';
    }
    return rows + ']';
}

// What the candidate is told, from what the driver said.
QString reason(const QString& driverText)
{
    const QString text = driverText.toLower();
    if (text.contains(QLatin1String("password authentication failed")) || text.contains(QLatin1String("no password supplied")))
        return SyncServer::wrongPasswordText();
    if (text.contains(QLatin1String("timeout")) || text.contains(QLatin1String("timed out")))
        return QStringLiteral("同步服务器没有及时回应");
    if (text.contains(QLatin1String("could not connect")) || text.contains(QLatin1String("connection refused"))
        || text.contains(QLatin1String("could not translate host")) || text.contains(QLatin1String("server closed")))
        return QStringLiteral("连不上同步服务器");
    if (text.contains(QLatin1String("ssl")))
        return QStringLiteral("同步服务器的加密连接不成功");
    return QStringLiteral("同步服务器出错（%1）").arg(driverText.left(200));
}
}

QString SyncServer::wrongPasswordText()
{
    return QStringLiteral("账号或密码不对");
}

SyncServer::SyncServer(const Settings& s, const QString& password)
    : connection_(QStringLiteral("sync-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection_);
    QString text = QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5")
                       .arg(plain(s.host))
                       .arg(s.port)
                       .arg(plain(s.database), plain(s.account), braced(password));
    if (!s.sslmode.isEmpty())
        text += QStringLiteral(";SSLmode=") + plain(s.sslmode);
    db.setDatabaseName(text);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(s.timeoutSeconds));
}

SyncServer::~SyncServer()
{
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase SyncServer::db()
{
    return QSqlDatabase::database(connection_, false);
}

void SyncServer::fail(const QString& what) const
{
    throw KaivoraError(what);
}

void SyncServer::open()
{
    QSqlDatabase server = db();
    if (!server.isOpen() && !server.open()) {
        fail(reason(server.lastError().text()));
    }
    QSqlQuery q(server);
    if (!q.exec(QStringLiteral("select version from kvsync.protocol")) || !q.next())
        fail(QStringLiteral("同步服务器没有设置好（%1）").arg(reason(q.lastError().text())));
    const int version = q.value(0).toInt();
    if (version != kProtocol)
        fail(QStringLiteral("同步服务器的协议版本是 %1，本程序使用 %2，请升级软件或服务器").arg(version).arg(kProtocol));
}

qint64 SyncServer::upload(const QString& device, const QList<SyncEvent>& events, qint64 expectedThrough)
{
    QSqlDatabase server = db();
    if (!server.transaction())
        fail(reason(server.lastError().text()));
    QSqlQuery q(server);
    auto run = [&]() {
        if (!q.exec())
            throw KaivoraError(reason(q.lastError().text()));
    };
    try {
        q.prepare(QStringLiteral("select pg_advisory_xact_lock(hashtext(current_user || '/' || ?))"));
        q.addBindValue(device);
        run();
        q.prepare(QStringLiteral("select coalesce(max(seq), 0) from kvsync.event where account = " SYNC_ACCOUNT " and device = cast(? as uuid)"));
        q.addBindValue(device);
        run();
        q.next();
        const qint64 held = q.value(0).toLongLong();
        if (held > expectedThrough || events.isEmpty()) {
            server.rollback();
            return held;
        }
        // All of them in one statement: one round trip, however far the server is. Under
        // the device's lock nothing beyond what it holds can be there: a plain insert,
        // without the cost of looking for a conflict row by row.
        q.prepare(QStringLiteral("insert into kvsync.event (device, seq, hlc, kind, qkey, body)"
                                 " select cast(? as uuid), r.seq, r.hlc, r.kind, r.qkey, r.body from jsonb_to_recordset(cast(? as jsonb))"
                                 " as r(seq bigint, hlc bigint, kind text, qkey text, body jsonb)"));
        q.addBindValue(device);
        q.addBindValue(QString::fromUtf8(asJson(events, held)));
        run();
        if (!server.commit())
            fail(reason(server.lastError().text()));
        return held;
    } catch (...) {
        server.rollback();
        throw;
    }
}

QList<QStringList> SyncServer::rows(const QString& statement)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(statement))
        fail(reason(q.lastError().text()));
    QList<QStringList> result;
    while (q.next()) {
        QStringList row;
        for (int k = 0; k < q.record().count(); ++k)
            row.append(q.value(k).toString());
        result.append(row);
    }
    return result;
}

bool SyncServer::isTeacher()
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("select kind from kvsync.account where name = " SYNC_ACCOUNT)))
        fail(reason(q.lastError().text()));
    return q.next() && q.value(0).toString() == QStringLiteral("teacher");
}

qint64 SyncServer::clockOf(const QString& device, qint64 seq)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("select hlc from kvsync.event where account = " SYNC_ACCOUNT " and device = cast(? as uuid) and seq = ?"));
    q.addBindValue(device);
    q.addBindValue(seq);
    if (!q.exec())
        fail(reason(q.lastError().text()));
    return q.next() ? q.value(0).toLongLong() : 0;
}

QHash<QString, qint64> SyncServer::devices(const QString& except)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("select cast(device as text), max(seq) from kvsync.event where account = " SYNC_ACCOUNT
                             " and device <> cast(? as uuid) group by device"));
    q.addBindValue(except);
    if (!q.exec())
        fail(reason(q.lastError().text()));
    QHash<QString, qint64> result;
    while (q.next())
        result.insert(q.value(0).toString(), q.value(1).toLongLong());
    return result;
}

QList<SyncEvent> SyncServer::download(const QString& device, qint64 after, int limit)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select seq, hlc, kind, coalesce(qkey, ''), cast(body as text) from kvsync.event"
                             " where account = " SYNC_ACCOUNT " and device = cast(? as uuid) and seq > ? order by seq limit ?"));
    q.addBindValue(device);
    q.addBindValue(after);
    q.addBindValue(limit);
    if (!q.exec())
        fail(reason(q.lastError().text()));
    QList<SyncEvent> events;
    while (q.next())
        events.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString().toUtf8()});
    return events;
}

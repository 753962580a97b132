// scripts/sync_server.sh against a real PostgreSQL server, and what the server lets each
// account do: the rules live in the database, so they are tried through ODBC with the
// accounts' own passwords, as a program would connect.
#include "support/postgres_server.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>
#include <xlsxwriter.h>
#include <memory>

namespace {
const QString kScript = QStringLiteral(SYNC_SERVER_SCRIPT);

struct Run {
    int code = -1;
    QString out;
    QString err;
};

class SyncServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PostgresServer> server_;
    QTemporaryDir dir_;
    QHash<QString, QString> passwords_;
    int connections_ = 0;

    Run script(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), server_->socketFolder());
        env.insert(QStringLiteral("PGPORT"), QString::number(server_->port()));
        env.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));
        env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("vazevad"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("bash"), QStringList{kScript} + arguments);
        if (!process.waitForFinished(120000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // Remembers the first password of each account the script printed.
    void keepPasswords(const QString& out) { passwords_.insert(PostgresServer::firstPasswords(out)); }

    QSqlDatabase connect(const QString& account, const QString& password)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("sync-%1").arg(++connections_));
        db.setDatabaseName(QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=%1;DATABASE=vazevad;UID=%2;PWD=%3")
                               .arg(server_->port())
                               .arg(account, password));
        return db;
    }

    QSqlDatabase as(const QString& account)
    {
        QSqlDatabase db = connect(account, passwords_.value(account));
        if (!db.open())
            qFatal("%s cannot connect: %s", qPrintable(account), qPrintable(db.lastError().text()));
        return db;
    }

    static bool insertEvent(const QSqlDatabase& db, const QString& account, qint64 seq, const QString& body)
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into kvsync.event (account, device, seq, hlc, kind, qkey, body) values (?, ?, ?, ?, 'ct', 'k1', cast(? as jsonb))"));
        q.addBindValue(account);
        q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        q.addBindValue(seq);
        q.addBindValue(seq << 16);
        q.addBindValue(body);
        return q.exec();
    }

    static QStringList accountsSeen(const QSqlDatabase& db, const QString& from)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select distinct account from ") + from + QStringLiteral(" order by account")))
            return {QStringLiteral("error: ") + q.lastError().text()};
        QStringList seen;
        while (q.next())
            seen.append(q.value(0).toString());
        return seen;
    }

    static void writeText(const QString& path, const QString& text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }

    static void writeRoster(const QString& path)
    {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "姓名", nullptr);
        worksheet_write_string(sheet, 0, 1, "账号", nullptr);
        worksheet_write_string(sheet, 1, 0, "王五", nullptr);
        worksheet_write_string(sheet, 1, 1, "wangwu", nullptr);
        workbook_close(book);
    }

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<PostgresServer>();
        for (int k = 0; k < 2; ++k) {
            const Run setup = script({QStringLiteral("setup")});
            QVERIFY2(setup.code == 0, qPrintable(setup.err));
        }
        const QString csv = dir_.filePath(QStringLiteral("一班.csv"));
        writeText(csv, QStringLiteral("name,account\n张三,zhangsan\n李四,lisi\n"));
        const QString xlsx = dir_.filePath(QStringLiteral("二班.xlsx"));
        writeRoster(xlsx);
        const Run one = script({QStringLiteral("class"), QStringLiteral("一班"), csv, QStringLiteral("--teacher"), QStringLiteral("wang")});
        QVERIFY2(one.code == 0, qPrintable(one.err));
        const Run two = script({QStringLiteral("class"), QStringLiteral("二班"), xlsx, QStringLiteral("--teacher"), QStringLiteral("zhao")});
        QVERIFY2(two.code == 0, qPrintable(two.err));
        keepPasswords(one.out + two.out);
        QCOMPARE(passwords_.keys().size(), 5);
        for (const QString& candidate : {QStringLiteral("zhangsan"), QStringLiteral("lisi"), QStringLiteral("wangwu")})
            QVERIFY(insertEvent(as(candidate), candidate, 1, QStringLiteral("{\"chapter\":\"血液\",\"on\":true}")));
    }

    void aClassAddedAgainKeepsItsPasswords()
    {
        const QString csv = dir_.filePath(QStringLiteral("一班.csv"));
        const Run again = script({QStringLiteral("class"), QStringLiteral("一班"), csv, QStringLiteral("--teacher"), QStringLiteral("wang")});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains(QStringLiteral("zhangsan\t张三\t(已有账号，密码不变)")));
        QVERIFY(as(QStringLiteral("zhangsan")).isOpen());
    }

    void aBadAccountNameIsRefused()
    {
        const QString csv = dir_.filePath(QStringLiteral("bad.csv"));
        writeText(csv, QStringLiteral("赵六,\"x; drop table kvsync.event\"\n"));
        const Run bad = script({QStringLiteral("class"), QStringLiteral("三班"), csv});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.contains(QStringLiteral("只能由小写字母")));
        QCOMPARE(accountsSeen(server_->admin(), QStringLiteral("kvsync.event")).size(), 3);
    }

    void aWrongPasswordIsRefused()
    {
        QSqlDatabase db = connect(QStringLiteral("zhangsan"), QStringLiteral("not-it"));
        QVERIFY(!db.open());
    }

    void eachAccountSeesWhatIsItsOwn_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("a candidate, the events") << "zhangsan" << "kvsync.event" << QStringList{"zhangsan"};
        QTest::newRow("a candidate, the class view") << "zhangsan" << "kvsync.class_candidate" << QStringList{"zhangsan"};
        QTest::newRow("a candidate, the accounts") << "lisi" << "(select name as account from kvsync.account) a" << QStringList{"lisi"};
        QTest::newRow("a teacher, the accounts") << "zhao" << "(select name as account from kvsync.account) a" << QStringList{"wangwu", "zhao"};
        QTest::newRow("a teacher, the events") << "wang" << "kvsync.event" << QStringList{"lisi", "zhangsan"};
        QTest::newRow("a teacher, the class view") << "wang" << "kvsync.class_candidate" << QStringList{"lisi", "zhangsan"};
        QTest::newRow("another teacher") << "zhao" << "kvsync.event" << QStringList{"wangwu"};
    }

    void eachAccountSeesWhatIsItsOwn()
    {
        QFETCH(QString, account);
        QFETCH(QString, from);
        QFETCH(QStringList, seen);
        QCOMPARE(accountsSeen(as(account), from), seen);
    }

    void noAccountWritesAnotherOnesRows_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("statement");
        QTest::newRow("insert as another") << "zhangsan"
                                           << "insert into kvsync.event (account, device, seq, hlc, kind) values ('lisi', '00000000-0000-0000-0000-000000000009', 7, 1, 'mark')";
        QTest::newRow("update") << "zhangsan" << "update kvsync.event set hlc = 0 where account = 'lisi'";
        QTest::newRow("delete") << "zhangsan" << "delete from kvsync.event where account = 'lisi'";
        QTest::newRow("delete own") << "zhangsan" << "delete from kvsync.event";
        QTest::newRow("a teacher inserts for a candidate") << "wang"
                                           << "insert into kvsync.event (account, device, seq, hlc, kind) values ('lisi', '00000000-0000-0000-0000-000000000009', 7, 1, 'mark')";
        QTest::newRow("join a class") << "zhangsan" << "insert into kvsync.member (class, account) select id, 'zhangsan' from kvsync.class";
        QTest::newRow("become a teacher") << "zhangsan" << "update kvsync.account set kind = 'teacher'";
    }

    void noAccountWritesAnotherOnesRows()
    {
        QFETCH(QString, account);
        QFETCH(QString, statement);
        QSqlQuery q(as(account));
        QVERIFY(!q.exec(statement));
        QCOMPARE(accountsSeen(server_->admin(), QStringLiteral("kvsync.event")), (QStringList{"lisi", "wangwu", "zhangsan"}));
        QSqlQuery count(server_->admin());
        QVERIFY(count.exec(QStringLiteral("select count(*) from kvsync.event where hlc = 0")) && count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }

    void anUploadSentTwiceStoresOnce()
    {
        QSqlDatabase db = as(QStringLiteral("lisi"));
        QSqlQuery q(db);
        const QString insert = QStringLiteral(
            "insert into kvsync.event (device, seq, hlc, kind) values ('00000000-0000-0000-0000-0000000000aa', 1, 5, 'mark') on conflict do nothing");
        QVERIFY(q.exec(insert));
        QVERIFY(q.exec(insert));
        QVERIFY(q.exec(QStringLiteral("select count(*) from kvsync.event where device = '00000000-0000-0000-0000-0000000000aa'")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void cleanupTestCase()
    {
        for (int k = 1; k <= connections_; ++k)
            QSqlDatabase::removeDatabase(QStringLiteral("sync-%1").arg(k));
        server_.reset();
    }
};
}

QTEST_GUILESS_MAIN(SyncServerTest)
#include "test_sync_server.moc"

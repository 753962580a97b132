// The sync state in the practice window's status bar, the password question and the
// teacher's class view, against a real PostgreSQL server reached through ODBC.
#include "app/practice_window.h"
#include "app/program.h"
#include "store/bank_connection.h"
#include "store/marks.h"
#include "support/modal_window.h"
#include "support/postgres_server.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "sync/class_window.h"
#include "sync/password_window.h"
#include "sync/sync_room.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <memory>

namespace {
using namespace fixture;
constexpr int kWaitMs = 60000;

QString bank()
{
    return types() + node(1, "根", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3) + group(1, 3, 3)
        + question(10, 1, "钠泵的作用") + options(100, 10, 5);
}

// Answers the password question by typing, as the candidate does.
void answerPassword(const QString& password)
{
    onModalWindow<PasswordWindow>([password](PasswordWindow& window) {
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("passwordField")), password);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}
}

class SyncWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PostgresServer> server_;
    QHash<QString, QString> passwords_;

    std::unique_ptr<TestFolder> folderOf(const QString& account)
    {
        auto folder = std::make_unique<TestFolder>(bank());
        folder->setSetting(QStringLiteral("sync"), QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        folder->setSetting(QStringLiteral("sync"), QStringLiteral("port"), QString::number(server_->port()));
        folder->setSetting(QStringLiteral("sync"), QStringLiteral("database"), QStringLiteral("vazevad"));
        folder->setSetting(QStringLiteral("sync"), QStringLiteral("account"), account);
        return folder;
    }

    static QLabel* state(PracticeWindow& window) { return window.findChild<QLabel*>(QStringLiteral("syncState")); }

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<PostgresServer>();
        passwords_ = server_->setUpSync({QStringLiteral("林一,lin")}, QStringLiteral("wang"));
        QCOMPARE(passwords_.size(), 2);
    }

    void withoutASyncServerNothingChanges()
    {
        TestFolder folder(bank());
        Program::Windows windows;
        QVERIFY(!state(*windows.practiceWindow));
        QVERIFY(!windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("syncButton")));
    }

    void thePasswordIsAskedAndTheStateShown()
    {
        auto folder = folderOf(QStringLiteral("lin"));
        answerPassword(QStringLiteral("wrong"));
        Program::Windows windows;
        windows.practiceWindow->show();
        QTRY_COMPARE_WITH_TIMEOUT(state(*windows.practiceWindow)->text(), QStringLiteral("未同步：账号或密码不对"), kWaitMs);
        // The next 同步 asks again, saying what went wrong.
        QString problem;
        onModalWindow<PasswordWindow>([&](PasswordWindow& window) {
            problem = window.findChild<QLabel*>(QStringLiteral("problem"))->text();
            QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("passwordField")), passwords_.value(QStringLiteral("lin")));
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        QTest::mouseClick(windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("syncButton")), Qt::LeftButton);
        QCOMPARE(problem, QStringLiteral("账号或密码不对"));
        QTRY_VERIFY_WITH_TIMEOUT(state(*windows.practiceWindow)->text().startsWith(QStringLiteral("已同步 ")), kWaitMs);
        // A change goes at the next 同步.
        QVERIFY(Marks::toggleFavourite(folder->db(), QStringLiteral("10"), [](bool) {}));
        QTest::mouseClick(windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("syncButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where account = 'lin' and kind = 'scbt'")),
                                  QStringLiteral("1"), kWaitMs);
        QVERIFY(!windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("classButton"))->isVisible());
    }

    // A change goes by itself soon after, with the window's own connection closed between
    // its uses as the window leaves it.
    void aChangeGoesByItself()
    {
        auto folder = folderOf(QStringLiteral("lin"));
        answerPassword(passwords_.value(QStringLiteral("lin")));
        Program::Windows windows;
        windows.practiceWindow->show();
        QTRY_VERIFY_WITH_TIMEOUT(state(*windows.practiceWindow)->text().startsWith(QStringLiteral("已同步 ")), kWaitMs);
        const int before = server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where account = 'lin'")).toInt();
        windows.practiceWindow->bank().close();
        QVERIFY(Marks::toggleFavourite(folder->db(), QStringLiteral("10"), [](bool) {}));
        QTRY_COMPARE_WITH_TIMEOUT(server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where account = 'lin'")).toInt(), before + 1, kWaitMs);
    }

    void aServerThatIsDownIsSaid()
    {
        auto folder = folderOf(QStringLiteral("lin"));
        server_->stop();
        answerPassword(passwords_.value(QStringLiteral("lin")));
        Program::Windows windows;
        windows.practiceWindow->show();
        QTRY_COMPARE_WITH_TIMEOUT(state(*windows.practiceWindow)->text(), QStringLiteral("未同步：连不上同步服务器"), kWaitMs);
        server_->start();
        QTest::mouseClick(windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("syncButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(state(*windows.practiceWindow)->text().startsWith(QStringLiteral("已同步 ")), kWaitMs);
    }

    void aTeacherOpensTheClass()
    {
        auto folder = folderOf(QStringLiteral("wang"));
        answerPassword(passwords_.value(QStringLiteral("wang")));
        Program::Windows windows;
        // A teacher's own marks go up as a candidate's do.
        QVERIFY(Marks::toggleFavourite(folder->db(), QStringLiteral("10"), [](bool) {}));
        windows.practiceWindow->show();
        auto* classButton = windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("classButton"));
        QTRY_VERIFY_WITH_TIMEOUT(classButton->isVisible(), kWaitMs);
        QVERIFY(state(*windows.practiceWindow)->text().startsWith(QStringLiteral("已同步 ")));
        QCOMPARE(server_->psqlValue(QStringLiteral("select count(*) from kvsync.event where account = 'wang'")), QStringLiteral("1"));
        // A slow server: the class's rows stay locked until the test lets them go.
        QSqlDatabase admin = server_->admin();
        QVERIFY(admin.transaction());
        QSqlQuery lock(admin);
        QVERIFY2(lock.exec(QStringLiteral("lock table kvsync.member in access exclusive mode")), qPrintable(lock.lastError().text()));
        QTest::mouseClick(classButton, Qt::LeftButton);
        auto* classWindow = windows.practiceWindow->findChild<ClassWindow*>(QStringLiteral("classWindow"));
        QVERIFY(classWindow && classWindow->isVisible());
        auto* classState = classWindow->findChild<QLabel*>(QStringLiteral("classState"));
        auto* candidates = classWindow->findChild<QTableWidget*>(QStringLiteral("candidates"));
        // While the read waits, the window says so and answers the keys and clicks.
        QTest::qWait(300);
        QVERIFY(classWindow->reading());
        QCOMPARE(classState->text(), QStringLiteral("正在读取班级数据…"));
        QCOMPARE(candidates->rowCount(), 0);
        QTest::keyClick(classWindow, Qt::Key_Escape);
        QVERIFY(!classWindow->isVisible());
        QTest::mouseClick(classButton, Qt::LeftButton);
        QVERIFY(classWindow->isVisible());
        QCOMPARE(classState->text(), QStringLiteral("正在读取班级数据…"));
        QVERIFY(admin.commit());
        QTRY_COMPARE_WITH_TIMEOUT(candidates->rowCount(), 1, kWaitMs);
        QCOMPARE(candidates->item(0, 1)->text(), QStringLiteral("林一"));
        QCOMPARE(classState->text(), QStringLiteral("共 1 名学员"));
        QTest::keyClick(classWindow, Qt::Key_Escape);
        QVERIFY(!classWindow->isVisible());
    }

    // A read that fails says why in the window, which stays usable.
    void aFailedClassReadIsSaid()
    {
        auto folder = folderOf(QStringLiteral("wang"));
        answerPassword(passwords_.value(QStringLiteral("wang")));
        Program::Windows windows;
        windows.practiceWindow->show();
        auto* classButton = windows.practiceWindow->findChild<QPushButton*>(QStringLiteral("classButton"));
        QTRY_VERIFY_WITH_TIMEOUT(classButton->isVisible(), kWaitMs);
        server_->stop();
        QTest::mouseClick(classButton, Qt::LeftButton);
        auto* classWindow = windows.practiceWindow->findChild<ClassWindow*>(QStringLiteral("classWindow"));
        auto* classState = classWindow->findChild<QLabel*>(QStringLiteral("classState"));
        QTRY_COMPARE_WITH_TIMEOUT(classState->text(), QStringLiteral("读取失败：连不上同步服务器"), kWaitMs);
        QVERIFY(classWindow->findChild<QPushButton*>(QStringLiteral("refreshButton"))->isEnabled());
        server_->start();
        QTest::mouseClick(classWindow->findChild<QPushButton*>(QStringLiteral("refreshButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(classWindow->findChild<QTableWidget*>(QStringLiteral("candidates"))->rowCount(), 1, kWaitMs);
    }

    void cleanupTestCase() { server_.reset(); }
};

KAIVORA_TEST_MAIN(SyncWindowTest)
#include "test_sync_window.moc"

// Start-up: the bank's subject and count on show, the update address, a missing bank.
#include "app/practice_window.h"
#include "app/program.h"
#include "book/book_room.h"
#include "drill/drill_room.h"
#include "exam/exam_room.h"
#include "sync/sync_room.h"
#include "practice/practice_room.h"
#include "import/import_room.h"
#include "record/record_room.h"
#include "review/review_room.h"
#include "practice/wrong_bank_window.h"
#include "selftest/selftest_room.h"
#include "support/support_room.h"
#include "platform/dialogs.h"
#include "platform/page_view.h"
#include "platform/screen_fit.h"
#include "app/picture_button.h"
#include "support/message_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/hostile_banks.h"
#include "support/bank_backup.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QLabel>
#include <QScreen>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void titleCountAndUpdateAddress_data();
    void titleCountAndUpdateAddress();
    void windowIsCentredOnA1024By768Box_data();
    void windowIsCentredOnA1024By768Box();
    void exitStatus_data();
    void exitStatus();
    void roomsComeInCreationOrder();
    void toolkitSpeaksChinese();
    void messagesShowWhole_data();
    void messagesShowWhole();
    void startOnBanksFromElsewhere_data();
    void startOnBanksFromElsewhere();
    void staleLeftoversGoAtStart();
    void readyFileComesWithTheFirstPageOnShow();
};

void StartupTest::titleCountAndUpdateAddress_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("address");
    QTest::newRow("bank") << "insert into kemu values ('主管药师', '366'); insert into geshu values ('4321');"
                          << "Kaivora 中级职称  主管药师" << "试题量：4321" << "http://update.kaivora.com/ziziviv/366/Predate.ini";
    QTest::newRow("empty subject name") << "insert into kemu values ('', '366'); insert into geshu values ('7');"
                                        << "Kaivora 中级职称  " << "试题量：7" << "http://update.kaivora.com/ziziviv/366/Predate.ini";
    QTest::newRow("no geshu row") << "insert into kemu values ('药学', '12');" << "Kaivora 中级职称  药学" << "试题量：XXX"
                                  << "http://update.kaivora.com/ziziviv/12/Predate.ini";
    QTest::newRow("no kemu row") << "insert into geshu values ('9');" << "Kaivora 中级职称" << "试题量：XXX" << "";
}

void StartupTest::titleCountAndUpdateAddress()
{
    QFETCH(QString, sql);
    QFETCH(QString, title);
    QFETCH(QString, count);
    QFETCH(QString, address);
    TestFolder folder(sql);
    // The address is only built here; no room asks it.
    folder.setUpdateHost("update.kaivora.com");
    PracticeWindow window;
    QCOMPARE(window.findChild<QLabel*>("titleLabel")->text(), title);
    QCOMPARE(window.findChild<QLabel*>("countPanel")->text(), count);
    QCOMPARE(window.updateAddress(), address);
    QVERIFY(!window.pageReady());
    QVERIFY(!window.skipNextActivation());
}

void StartupTest::windowIsCentredOnA1024By768Box_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    // The 1007 × 551 window at the top of a 1024 × 768 box centred on the screen, kept
    // inside the screen's available area.
    QTest::newRow("1280 x 800") << QSize(1280, 800) << QRect(0, 0, 1280, 800) << QRect(128, 16, 1007, 551);
    QTest::newRow("panel above") << QSize(1280, 800) << QRect(0, 40, 1280, 760) << QRect(128, 40, 1007, 551);
    QTest::newRow("1600 x 900 at 150 %") << QSize(1067, 600) << QRect(0, 0, 1067, 600) << QRect(21, 0, 1007, 551);
    QTest::newRow("1600 x 900 at 200 %") << QSize(800, 450) << QRect(0, 0, 800, 450) << QRect(0, 0, 800, 450);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 551);
}

void StartupTest::windowIsCentredOnA1024By768Box()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    const QPoint centred(screen.width() / 2 - 512, screen.height() / 2 - 384);
    QCOMPARE(ScreenFit::inside(QRect(centred, QSize(1007, 551)), area), placed);
    // The offscreen screen is 800 wide: the window stays whole on it, its close picture in reach.
    TestFolder folder;
    PracticeWindow window;
    const QRect screenArea = window.screen()->availableGeometry();
    QCOMPARE(screenArea.width(), 800);
    QVERIFY(screenArea.contains(window.geometry()));
    QCOMPARE(window.geometry().top(), qMax(screenArea.top(), window.screen()->geometry().height() / 2 - 384));
    QCOMPARE(window.width(), 800);
    window.show();
    // As at the designed size, the strip shows the close picture's first 30 pixels.
    QVERIFY(window.findChild<QWidget*>("close")->x() + 30 < 800);
}

void StartupTest::exitStatus_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("message");
    QTest::newRow("missing bank") << QByteArray() << "" << 2 << true;
    QTest::newRow("not a database") << QByteArray("Standard Jet DB") << "" << 2 << true;
    // A bank without a table the program needs is named before any window opens.
    QTest::newRow("no chapter tree") << QByteArray() << "drop table tree;" << 2 << true;
    QTest::newRow("usable bank, closed by the candidate") << QByteArray() << "insert into kemu values ('药学', '1');" << 0 << false;
}

void StartupTest::exitStatus()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, sql);
    QFETCH(int, status);
    QFETCH(bool, message);
    TestFolder folder(sql);
    const bool bankStays = status != 2 || !content.isEmpty();
    if (status == 2) {
        QFile::remove(folder.bankPath());
        if (!content.isEmpty()) {
            QFile file(folder.bankPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }
    const QString ready = folder.path() + "ready";
    qputenv("KAIVORA_READY_FILE", ready.toUtf8());
    ScriptedDialogs dialogs;
    // A program that comes up is closed as a candidate closes it.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "PracticeWindow")
                window->close();
    });
    QCOMPARE(Program::run(*qApp), status);
    qunsetenv("KAIVORA_READY_FILE");
    QCOMPARE(dialogs.shown.size(), message ? 1 : 0);
    if (status == 2)
        QVERIFY(dialogs.shown.first().text.contains(folder.bankPath()));
    QCOMPARE(QFile::exists(folder.bankPath()), bankStays);
    if (!content.isEmpty())
        QCOMPARE(QFileInfo(folder.bankPath()).size(), qint64(content.size()));
    QCOMPARE(QFile::exists(ready), status == 0);
}

void StartupTest::roomsComeInCreationOrder()
{
    TestFolder folder;
    Program::Windows windows;
    QVERIFY(windows.practiceWindow);
    QCOMPARE(int(windows.rooms.size()), 10);
    QVERIFY(dynamic_cast<ExamRoom*>(windows.rooms.at(0).get()));
    QVERIFY(dynamic_cast<SupportRoom*>(windows.rooms.at(1).get()));
    QVERIFY(dynamic_cast<PracticeRoom*>(windows.rooms.at(2).get()));
    QVERIFY(dynamic_cast<SelfTestRoom*>(windows.rooms.at(3).get()));
    QVERIFY(dynamic_cast<RecordRoom*>(windows.rooms.at(4).get()));
    QVERIFY(dynamic_cast<ReviewRoom*>(windows.rooms.at(5).get()));
    QVERIFY(dynamic_cast<DrillRoom*>(windows.rooms.at(6).get()));
    QVERIFY(dynamic_cast<BookRoom*>(windows.rooms.at(7).get()));
    QCOMPARE(windows.book, windows.rooms.at(7).get());
    QVERIFY(dynamic_cast<ImportRoom*>(windows.rooms.at(8).get()));
    QVERIFY(dynamic_cast<SyncRoom*>(windows.rooms.at(9).get()));
    // The wrong-question bank window is the practice window's own and starts hidden.
    QCOMPARE(windows.practice->wrongBankWindow()->parentWidget(), windows.practiceWindow);
    QVERIFY(!windows.practice->wrongBankWindow()->isVisible());
}

void StartupTest::toolkitSpeaksChinese()
{
    using namespace fixture;
    // Node 2 is a section without chapters: the first activation shows a plain message.
    TestFolder folder(types() + node(1, "根", 0, 1) + node(2, "空节一", 1, 2) + node(3, "空节二", 1, 2) + node(4, "节", 1, 2) + node(5, "章", 4, 3)
                      + "insert into kemu values ('药学', '1');");
    MessageBoxCloser closer(Qt::Key_Escape);
    PracticeWindow* practice = nullptr;
    int waits = 0;
    // The candidate asks to leave, changes their mind, and closes the window.
    std::function<void()> drive = [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!practice && window->objectName() == "PracticeWindow")
                practice = static_cast<PracticeWindow*>(window);
        if (!practice || (closer.seen.isEmpty() && ++waits < 100)) {
            QTimer::singleShot(50, drive);
            return;
        }
        QTest::mouseClick(practice->findChild<PictureButton*>("close"), Qt::LeftButton);
        QTimer::singleShot(200, [&] { practice->close(); });
    };
    QTimer::singleShot(0, drive);
    QCOMPARE(Program::run(*qApp), 0);
    QCOMPARE(closer.texts(), (QStringList{"本章节无试题!", "确定退出系统？"}));
    const MessageBoxCloser::Seen message = closer.seen.at(0);
    QCOMPARE(message.text, QStringLiteral("本章节无试题!"));
    QCOMPARE(message.caption, QStringLiteral("Kaivora"));
    QCOMPARE(message.buttons, QStringList{"确定"});
    const MessageBoxCloser::Seen question = closer.seen.at(1);
    QCOMPARE(question.text, QStringLiteral("确定退出系统？"));
    QCOMPARE(question.caption, QStringLiteral("提示"));
    QCOMPARE(question.buttons, (QStringList{"确定", "取消"}));
    // The toolkit's file dialogs speak Chinese too.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("保存(&S)"));
}

void StartupTest::messagesShowWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("收藏成功！");
    QTest::newRow("one long line") << QStringLiteral("导入失败，题库没有改变：table search_text has no column named body");
    QTest::newRow("a paragraph") << QStringLiteral("试题已导入，但页面未能刷新：").repeated(12);
}

// A message box is wide enough for its caption and tall enough for every line of its text.
void StartupTest::messagesShowWhole()
{
    QFETCH(QString, text);
    MessageBoxCloser closer;
    bool looked = false;
    closer.onBox = [&](QMessageBox* box) {
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        // A wrapping label needs its height for its width; one that does not, its whole line.
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(QString("%1x%2, needs %3x%4").arg(label->width()).arg(label->height()).arg(needed.width()).arg(needed.height())));
        QVERIFY(box->width() >= 240);
        looked = true;
    };
    Dialogs::instance().informInWindow(text);
    QVERIFY(looked);
    QCOMPARE(closer.texts(), QStringList{text});
}

namespace {
// Starts the program as the candidate does and closes it once it is up; returns its exit status.
int startAndClose()
{
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "PracticeWindow")
                window->close();
    });
    return Program::run(*qApp);
}
}

void StartupTest::startOnBanksFromElsewhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("starts");
    for (const QString& kind : hostile::kinds())
        QTest::newRow(qPrintable(kind)) << kind << (hostile::sound(kind) || kind == "extra table");
}

void StartupTest::startOnBanksFromElsewhere()
{
    QFETCH(QString, kind);
    QFETCH(bool, starts);
    TestFolder folder(QStringLiteral("insert into kemu values ('药学', '1');"));
    const QString sound = folder.path() + "sound.db";
    BankBackup::backup(folder.bankPath(), sound);
    folder.db().close();
    hostile::make(kind, sound, folder.bankPath());
    const QByteArray bytes = hostile::digest(folder.bankPath());
    ScriptedDialogs dialogs;
    const int status = startAndClose();
    if (starts) {
        QCOMPARE(status, 0);
        QCOMPARE(dialogs.texts(), QStringList());
    } else {
        // It says what is wrong, and leaves the file as it found it.
        QCOMPARE(status, 2);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.first().text.contains(folder.bankPath()));
        QVERIFY(dialogs.shown.first().text.contains("Kaivora 无法启动"));
        QCOMPARE(hostile::digest(folder.bankPath()), bytes);
    }
    qInfo("%s", qPrintable(dialogs.texts().join(" | ")));
}

void StartupTest::staleLeftoversGoAtStart()
{
    TestFolder folder(QStringLiteral("insert into kemu values ('药学', '1');"));
    const QString data = folder.path() + "Data/";
    const auto leftover = [&](const QString& name, int minutesAgo) {
        QFile file(data + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("part of an earlier backup");
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
    };
    leftover(".kaivora-part-Ab12Cd", 60);
    leftover(".kaivora-part-Ef34Gh-journal", 60);
    // One still being written by a running restore stays.
    leftover(".kaivora-part-Ij56Kl", 0);
    // The candidate's own files stay, whatever their age.
    leftover("Kaivora医药软件数据备份-恢复前.db", 60);
    ScriptedDialogs dialogs;
    QCOMPARE(startAndClose(), 0);
    QStringList left = QDir(data).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("med.db-wal");
    left.removeAll("med.db-shm");
    QCOMPARE(left.join(" "), QStringLiteral(".kaivora-part-Ij56Kl Kaivora医药软件数据备份-恢复前.db med.db"));
}

void StartupTest::readyFileComesWithTheFirstPageOnShow()
{
    using namespace fixture;
    TestFolder folder(types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3) + question(1, 1, "首页的题干")
                      + options(10, 1, 2) + "insert into kemu values ('药学', '1');");
    const QString ready = folder.path() + "ready";
    qputenv("KAIVORA_READY_FILE", ready.toUtf8());
    // What the page holds, and whether the engine has painted its text, the moment the
    // file appears.
    QString seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!seen.isEmpty() || !QFile::exists(ready))
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* practice = qobject_cast<PracticeWindow*>(window); practice && practice->isVisible()) {
                seen = practice->page()
                           .evaluate("document.body.textContent.indexOf('首页的题干') >= 0 ? 'question' : 'no question'")
                           .toString()
                    + ' '
                    + practice->page()
                          .evaluate("performance.getEntriesByName('first-contentful-paint').length ? 'painted' : 'not painted'")
                          .toString();
                practice->close();
            }
    });
    watch.start();
    QCOMPARE(Program::run(*qApp), 0);
    qunsetenv("KAIVORA_READY_FILE");
    QCOMPARE(seen, QStringLiteral("question painted"));
}

KAIVORA_TEST_MAIN(StartupTest)
#include "test_startup.moc"

// The page bar: all answers at once, the font steps and full-screen mode, on a real page.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "platform/page_view.h"
#include "support/page_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"

namespace {
QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3) + question(1, 1, "一")
        + question(2, 1, "二") + question(3, 1, "三") + question(10001, 1, "编号很大") + options(1, 1, 5);
}

// "o" for an open answer, "-" for a closed one, in question order; the button captions must agree.
QString answers(PracticeWindow& window)
{
    return window.page()
        .evaluate("[1,2,3,10001].map(function(i){var a=document.getElementById('ansnote'+i),b=document.getElementById('xs'+i);"
                  "var open=getComputedStyle(a).display!='none';"
                  "return (open==(b.value=='隐藏答案'))?(open?'o':'-'):'?';}).join('')")
        .toString();
}

bool shown(PracticeWindow& window, const char* name)
{
    return !window.findChild<QWidget*>(name)->isHidden();
}

PictureButton* picture(PracticeWindow& window, const char* name)
{
    return window.findChild<PictureButton*>(name);
}
}

class PageToolsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showAndHideAllAnswers();
    void showAllLeavesAHandOpenedAnswerOpen();
    void fontSteps_data();
    void fontSteps();
    void fullScreenFromNormalAndMaximized();

private:
    std::unique_ptr<TestFolder> folder_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<PracticeWindow> window_;
};

void PageToolsTest::init()
{
    folder_ = std::make_unique<TestFolder>(bank());
    dialogs_ = std::make_unique<ScriptedDialogs>();
    window_ = std::make_unique<PracticeWindow>();
    window_->show();
    window_->buildTree();
    window_->openFirstChapter();
    QCOMPARE(window_->currentChapterId(), QStringLiteral("3"));
}

void PageToolsTest::cleanup()
{
    window_.reset();
    dialogs_.reset();
    folder_.reset();
}

void PageToolsTest::showAndHideAllAnswers()
{
    PracticeWindow& window = *window_;
    QCOMPARE(answers(window), QStringLiteral("----"));
    const QList<bool> ready = pageReadyWhile(window, [&] { QTest::mouseClick(picture(window, "showAnswers"), Qt::LeftButton); });
    // An imported question's id lies far above the demo bank's.
    QCOMPARE(answers(window), QStringLiteral("oooo"));
    QVERIFY(!shown(window, "showAnswers"));
    QVERIFY(shown(window, "hideAnswers"));
    // Command links are not served while the script runs.
    QVERIFY(!ready.isEmpty());
    QVERIFY(!ready.contains(true));
    QTest::mouseClick(picture(window, "hideAnswers"), Qt::LeftButton);
    QCOMPARE(answers(window), QStringLiteral("----"));
    QVERIFY(shown(window, "showAnswers"));
    QVERIFY(!shown(window, "hideAnswers"));
}

void PageToolsTest::showAllLeavesAHandOpenedAnswerOpen()
{
    PracticeWindow& window = *window_;
    window.page().evaluate("document.getElementById('xs2').click()");
    QCOMPARE(answers(window), QStringLiteral("-o--"));
    window.showAllAnswers();
    QCOMPARE(answers(window), QStringLiteral("oooo"));
    window.hideAllAnswers();
    window.page().evaluate("document.getElementById('xs2').click()");
    window.hideAllAnswers();
    QCOMPARE(answers(window), QStringLiteral("----"));
}

void PageToolsTest::fontSteps_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("up up down down") << "++--" << QList<int>{17, 18, 15, 14} << 2 << QStringList{};
    QTest::newRow("down") << "-" << QList<int>{13} << 1 << QStringList{};
    // Closing the limit's message leaves the page and the step as they were.
    QTest::newRow("down to the floor, then up") << "--+" << QList<int>{13, 13, 15} << 1 << QStringList{"不能将字体设置过小！"};
    QTest::newRow("up to the ceiling, then down") << "++++++++++-" << QList<int>{17, 18, 19, 20, 21, 22, 23, 24, 25, 25, 23} << 11
                                                  << QStringList{"不能将字体设置过大！"};
}

void PageToolsTest::fontSteps()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, sizes);
    QFETCH(int, level);
    QFETCH(QStringList, messages);
    PracticeWindow& window = *window_;
    QList<int> seen;
    for (const QChar press : presses) {
        QTest::mouseClick(picture(window, press == '+' ? "zoomIn" : "zoomOut"), Qt::LeftButton);
        seen << window.page().evaluate("parseInt(document.body.style.fontSize)").toInt();
    }
    QCOMPARE(seen, sizes);
    QCOMPARE(window.zoomLevel(), level);
    QCOMPARE(dialogs_->texts(), messages);
}

void PageToolsTest::fullScreenFromNormalAndMaximized()
{
    PracticeWindow& window = *window_;
    const QRect normal = window.geometry();
    window.enterFullScreen();
    QVERIFY(window.windowMaximized());
    QVERIFY(!window.fullScreenFlag());
    for (const char* hidden : {"toolbar", "treePanel", "titleStrip", "fullScreen"})
        QVERIFY2(!shown(window, hidden), hidden);
    QVERIFY(shown(window, "leaveFullScreen"));
    window.leaveFullScreen();
    QVERIFY(!window.windowMaximized());
    QCOMPARE(window.geometry(), normal);
    for (const char* back : {"toolbar", "treePanel", "titleStrip", "fullScreen"})
        QVERIFY2(shown(window, back), back);

    window.toggleMaximized();
    const QRect maximized = window.geometry();
    window.enterFullScreen();
    QVERIFY(window.fullScreenFlag());
    window.leaveFullScreen();
    QVERIFY(window.windowMaximized());
    QCOMPARE(window.geometry(), maximized);
    QVERIFY(!shown(window, "leaveFullScreen"));
}

KAIVORA_TEST_MAIN(PageToolsTest)
#include "test_page_tools.moc"

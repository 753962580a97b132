// The practice window's frame: maximize and restore, dragging, pictures, the exit question.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "platform/room.h"
#include "store/bank_connection.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {
QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3) + question(1, 1, "题");
}

PictureButton* picture(PracticeWindow& window, const QString& name)
{
    return window.findChild<PictureButton*>(name);
}

void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& local)
{
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}
}

class WindowChromeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<TestFolder>(bank()); }
    void cleanup() { folder_.reset(); }
    void maximizeRestorePicturePositions();
    void doubleClickOnTitleStripToggles();
    void dragByTitleStripWithLeftButtonOnly();
    void pictureForEachButtonAndEvent_data();
    void pictureForEachButtonAndEvent();
    void missingPictureKeepsThePictureOnShow();
    void roomPicturesStartTheirActions_data();
    void roomPicturesStartTheirActions();
    void plugRefusesTwiceServedActions();
    void exitQuestion_data();
    void exitQuestion();
    void minimizePicture();
    void narrowWindowKeepsItsPictures_data();
    void narrowWindowKeepsItsPictures();
    void pageBarKeepsItsDesignedPlacesWhereItCan();
    void clockTicks();
    void onlyStripAndFrameDrag_data();
    void onlyStripAndFrameDrag();
    void frameEdgesAndCornersResize_data();
    void frameEdgesAndCornersResize();

private:
    std::unique_ptr<TestFolder> folder_;
};

void WindowChromeTest::maximizeRestorePicturePositions()
{
    PracticeWindow window;
    // The designed size; the offscreen screen, 800 wide, holds it only in part.
    window.resize(1007, 551);
    window.show();
    const QRect normal = window.geometry();
    const int screenWidth = window.screen()->geometry().width();
    window.toggleMaximized();
    QVERIFY(window.windowMaximized());
    QCOMPARE(window.geometry(), window.screen()->availableGeometry());
    QVERIFY(picture(window, "maximize")->isHidden());
    QVERIFY(!picture(window, "restoreSize")->isHidden());
    // From the strip's right edge (the window less its frame of 3 on each side).
    const int stripRight = window.screen()->availableGeometry().width() - 6;
    QCOMPARE(picture(window, "minimize")->x(), stripRight - 107);
    QCOMPARE(picture(window, "restoreSize")->x(), stripRight - 76);
    QCOMPARE(picture(window, "close")->x(), stripRight - 45);
    QCOMPARE(window.findChild<QLabel*>("logo")->x(), window.width() - normal.width() - 10);

    window.toggleMaximized();
    QVERIFY(!window.windowMaximized());
    QCOMPARE(window.geometry(), normal);
    QVERIFY(!picture(window, "maximize")->isHidden());
    QVERIFY(picture(window, "restoreSize")->isHidden());
    QCOMPARE(picture(window, "minimize")->x(), 894);
    QCOMPARE(picture(window, "maximize")->x(), 925);
    QCOMPARE(picture(window, "close")->x(), 956);
    QCOMPARE(window.findChild<QLabel*>("logo")->x(), -10);

    // A narrower window keeps the pictures at its right end, the close picture in reach.
    window.resize(807, 551);
    QCOMPARE(picture(window, "minimize")->x(), 694);
    QCOMPARE(picture(window, "maximize")->x(), 725);
    QCOMPARE(picture(window, "close")->x(), 756);
}

void WindowChromeTest::doubleClickOnTitleStripToggles()
{
    PracticeWindow window;
    window.resize(1007, 551);
    window.show();
    QWidget* strip = window.findChild<QWidget*>("titleStrip");
    send(strip, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {300, 10});
    QVERIFY(window.windowMaximized());
    QCOMPARE(picture(window, "restoreSize")->x(), window.screen()->availableGeometry().width() - 6 - 76);
    send(strip, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {300, 10});
    QVERIFY(!window.windowMaximized());
    QCOMPARE(picture(window, "maximize")->x(), 925);
}

void WindowChromeTest::dragByTitleStripWithLeftButtonOnly()
{
    PracticeWindow window;
    window.show();
    QWidget* strip = window.findChild<QWidget*>("titleStrip");
    const QPoint start = window.pos();
    send(strip, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {300, 10});
    send(strip, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {340, 30});
    send(strip, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {340, 30});
    QCOMPARE(window.pos(), start);

    send(strip, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 10});
    send(strip, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {340, 30});
    send(strip, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {340, 30});
    QCOMPARE(window.pos(), start + QPoint(40, 20));
}

void WindowChromeTest::pictureForEachButtonAndEvent_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("pressed");
    const QList<QStringList> table{
        {"minimize", "/tp/MinBtn-1.bmp", "/tp/MinBtn-2.bmp", "/tp/MinBtn-3.bmp"},
        {"maximize", "/tp/MaxBtn-1.bmp", "/tp/MaxBtn-2.bmp", "/tp/MaxBtn-3.bmp"},
        {"restoreSize", "/tp/resBtn-1.bmp", "/tp/resBtn-2.bmp", "/tp/resBtn-3.bmp"},
        {"close", "/tp/CloseBtn-1.bmp", "/tp/CloseBtn-2.bmp", "/tp/CloseBtn-3.bmp"},
        {"questionBank", "/tp/kstk-1.jpg", "/tp/KSTK-2.jpg", "/tp/KSTK-3.jpg"},
        {"favourites", "/tp/wdsc-1.jpg", "/tp/wdsc-2.jpg", "/tp/wdsc-3.jpg"},
        {"mockExam", "/tp/rjdh-1.jpg", "/tp/rjdh-2.jpg", "/tp/rjdh-3.jpg"},
        {"examRoom", "/tp/mnkc-1.jpg", "/tp/mnkc-2.jpg", "/tp/mnkc-3.jpg"},
        {"wrongBank", "/tp/cttk-1.jpg", "/tp/cttk-2.jpg", "/tp/cttk-3.jpg"},
        {"backup", "/tp/sjbf-1.jpg", "/tp/sjbf-2.jpg", "/tp/sjbf-3.jpg"},
        {"restore", "/tp/sjhy-1.jpg", "/tp/sjhy-2.jpg", "/tp/sjhy-1.jpg"},
        {"update", "/tp/rjsj-1.jpg", "/tp/rjsj-2.jpg", "/tp/rjsj-3.jpg"},
        {"onlineService", "/tp/zxkf-1.jpg", "/tp/zxkf-2.jpg", "/tp/zxkf-3.jpg"},
        {"shop", "/tp/zxsc-1.jpg", "/tp/zxsc-2.jpg", "/tp/zxsc-3.jpg"},
        {"help", "/tp/sybz-1.jpg", "/tp/sybz-2.jpg", "/tp/sybz-3.jpg"},
        {"showAnswers", "/tp/xsda-1.bmp", "/tp/xsda-2.bmp", "/tp/xsda-3.bmp"},
        {"hideAnswers", "/tp/ycda-1.bmp", "/tp/ycda-2.bmp", "/tp/ycda-3.bmp"},
        {"answerAgain", "/tp/cxdt-1.bmp", "/tp/cxdt-2.bmp", "/tp/cxdt-3.bmp"},
        {"gradePage", "/tp/tjsj-1.bmp", "/tp/tjsj-2.bmp", "/tp/tjsj-3.bmp"},
        {"zoomIn", "/tp/da-1.bmp", "/tp/da-2.bmp", "/tp/da-3.bmp"},
        {"zoomOut", "/tp/xiao-1.bmp", "/tp/xiao-2.bmp", "/tp/xiao-3.bmp"},
        {"fullScreen", "/tp/qpxs-1.bmp", "/tp/qpxs-2.bmp", "/tp/qpxs-3.bmp"},
        {"leaveFullScreen", "/tp/ckxs-1.bmp", "/tp/ckxs-2.bmp", "/tp/ckxs-3.bmp"},
    };
    for (const auto& row : table)
        QTest::newRow(qPrintable(row.at(0))) << row.at(0) << row.at(1) << row.at(2) << row.at(3);
}

void WindowChromeTest::pictureForEachButtonAndEvent()
{
    QFETCH(QString, button);
    QFETCH(QString, normal);
    QFETCH(QString, hover);
    QFETCH(QString, pressed);
    PracticeWindow window;
    PictureButton* target = picture(window, button);
    QVERIFY(target);
    const auto shows = [&](const QString& file) {
        QCOMPARE(target->shownPicture(), file);
        QVERIFY(QFile::exists(folder_->path() + file));
        QVERIFY(!target->pixmap().isNull());
    };
    shows(normal);
    send(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {5, 5});
    shows(hover);
    send(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    shows(pressed);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(target, &leave);
    shows(normal);
}

void WindowChromeTest::missingPictureKeepsThePictureOnShow()
{
    QVERIFY(QFile::remove(folder_->path() + "/tp/wdsc-2.jpg"));
    ScriptedDialogs dialogs;
    PracticeWindow window;
    PictureButton* target = picture(window, "favourites");
    const QImage before = target->pixmap().toImage();
    for (int i = 0; i < 3; ++i)
        send(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {5 + i, 5});
    QCOMPARE(target->shownPicture(), QStringLiteral("/tp/wdsc-1.jpg"));
    QCOMPARE(target->pixmap().toImage(), before);
    QVERIFY(dialogs.shown.isEmpty());
    send(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    QCOMPARE(target->shownPicture(), QStringLiteral("/tp/wdsc-3.jpg"));
}

namespace {
// A room that serves the given actions by writing them down.
class RecordingRoom : public Room {
public:
    explicit RecordingRoom(QVector<Action> actions) : actions_(std::move(actions)) {}
    QVector<RoomAction> actions() override
    {
        QVector<RoomAction> served;
        for (Action action : actions_)
            served.append({action, [this, action] { started.append(int(action)); }});
        return served;
    }
    QList<int> started;

private:
    QVector<Action> actions_;
};
}

void WindowChromeTest::roomPicturesStartTheirActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("action");
    const QList<QPair<QString, Action>> table{
        {"mockExam", Action::MockExam},     {"examRoom", Action::MockExam},      {"wrongBank", Action::WrongBank},
        {"backup", Action::Backup},         {"restore", Action::Restore},        {"update", Action::CheckForUpdate},
        {"onlineService", Action::OnlineService}, {"shop", Action::Shop},        {"help", Action::Help},
        {"answerAgain", Action::AnswerAgain}, {"gradePage", Action::GradePage},  {"studyRecord", Action::StudyRecord},
        {"dailyReview", Action::DailyReview}, {"import", Action::Import},
    };
    for (const auto& [name, action] : table)
        QTest::newRow(qPrintable(name)) << name << int(action);
}

void WindowChromeTest::roomPicturesStartTheirActions()
{
    QFETCH(QString, name);
    QFETCH(int, action);
    PracticeWindow window;
    RecordingRoom room({Action::MockExam, Action::WrongBank, Action::Backup, Action::Restore, Action::CheckForUpdate,
                        Action::OnlineService, Action::Shop, Action::Help, Action::AnswerAgain, Action::GradePage,
                        Action::StudyRecord, Action::DailyReview, Action::Import});
    window.plug(room);
    QTest::mouseClick(picture(window, name), Qt::LeftButton);
    QCOMPARE(room.started, QList<int>{action});
}

void WindowChromeTest::plugRefusesTwiceServedActions()
{
    PracticeWindow window;
    RecordingRoom first({Action::Help});
    window.plug(first);
    RecordingRoom again({Action::Help});
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.plug(again));
    // The practice window serves its page tools itself.
    RecordingRoom tools({Action::ShowAnswers});
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.plug(tools));
}

void WindowChromeTest::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("cancel keeps running") << int(Dialogs::Answer::Cancel) << false;
    QTest::newRow("ok ends the program") << int(Dialogs::Answer::Ok) << true;
}

void WindowChromeTest::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    PracticeWindow window;
    window.show();
    ScriptedDialogs dialogs;
    dialogs.answers = {Dialogs::Answer(answer)};
    bool timedOut = false;
    QTimer::singleShot(0, &window, [&] { QTest::mouseClick(picture(window, "close"), Qt::LeftButton); });
    // Only the program's own quit ends this loop early.
    QTimer::singleShot(1500, &window, [&] {
        timedOut = true;
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    QCOMPARE(timedOut, !ends);
    QCOMPARE(window.isVisible(), !ends);
    QCOMPARE(window.connection().isOpen(), false);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().text, QStringLiteral("确定退出系统？"));
    QCOMPARE(dialogs.shown.first().caption, QStringLiteral("提示"));
    QVERIFY(dialogs.shown.first().buttons == Dialogs::Buttons::OkCancel);
}

void WindowChromeTest::narrowWindowKeepsItsPictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("designed width") << 1007 << false;
    QTest::newRow("1366 × 768 at 150 %") << 910 << false;
    QTest::newRow("800 wide") << 800 << false;
    QTest::newRow("as narrow as it goes") << 640 << false;
    QTest::newRow("maximized on the 800 wide screen") << 1007 << true;
}

// Where the screen is narrow (200 % of 1600 × 900 is 800 × 450), the title pictures stay
// inside the title strip side by side, every page tool is whole inside the page bar and
// clear of the search field, and the status bar's panels show their text whole.
void WindowChromeTest::narrowWindowKeepsItsPictures()
{
    QFETCH(int, width);
    QFETCH(bool, maximized);
    PracticeWindow window;
    window.resize(width, 551);
    window.show();
    if (maximized)
        window.toggleMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const auto inside = [](QWidget* widget, QWidget* in) { return in->rect().contains(QRect(widget->mapTo(in, QPoint(0, 0)), widget->size())); };
    QWidget* strip = window.findChild<QWidget*>("titleStrip");
    QList<QRect> taken;
    for (const char* name : {"minimize", maximized ? "restoreSize" : "maximize", "close"}) {
        PictureButton* button = picture(window, name);
        // Side by side within the strip's width (the pictures are taller than the strip by design).
        QVERIFY2(button->isVisible() && button->x() >= 0 && button->geometry().right() < strip->width(),
                 qPrintable(QString("%1 at %2+%3 of %4").arg(name).arg(button->x()).arg(button->width()).arg(strip->width())));
        for (const QRect& other : std::as_const(taken))
            QVERIFY2(!other.intersects(button->geometry()), name);
        taken << button->geometry();
    }
    QCOMPARE(picture(window, "close")->geometry().right(), strip->width() - 1);
    QWidget* bar = window.findChild<QWidget*>("pageBar");
    QWidget* search = window.findChild<QWidget*>("searchField");
    taken = {(search->isVisible() ? search : window.findChild<QWidget*>("SearchOpener"))->geometry()};
    for (const char* name : {"showAnswers", "answerAgain", "gradePage", "studyRecord", "zoomIn", "zoomOut", "fullScreen"}) {
        PictureButton* button = picture(window, name);
        QVERIFY2(button->isVisible() && inside(button, bar) && button->visibleRegion().boundingRect() == button->rect(),
                 qPrintable(QString("%1 at %2+%3 of %4").arg(name).arg(button->x()).arg(button->width()).arg(bar->width())));
        for (const QRect& other : std::as_const(taken))
            QVERIFY2(!other.intersects(button->geometry()), name);
        taken << button->geometry();
    }
    QWidget* status = window.findChild<QWidget*>("statusBar");
    auto* clock = window.findChild<QLabel*>("datePanel");
    QVERIFY2(inside(clock, status), qPrintable(QString("%1+%2 of %3").arg(clock->mapTo(status, QPoint(0, 0)).x()).arg(clock->width()).arg(status->width())));
    QVERIFY(clock->width() >= clock->fontMetrics().horizontalAdvance(clock->text()));
    QVERIFY(clock->height() >= clock->fontMetrics().height());
    // Each panel shows what it shows whole; where the text is too long it says so with "…".
    for (const char* name : {"countPanel", "infoPanel", "bankPanel", "datePanel"}) {
        auto* panel = window.findChild<QLabel*>(name);
        QVERIFY2(inside(panel, status) && panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()), qPrintable(QString("%1 \"%2\" in %3").arg(name, panel->text()).arg(panel->contentsRect().width())));
    }
    QVERIFY2(window.findChild<QLabel*>("infoPanel")->text().startsWith("客服：support@kaivora.com"), qPrintable(window.findChild<QLabel*>("infoPanel")->text()));
}

// The normal window shows the page tools where they were designed; a narrower one packs
// them on one line (1366 × 768 at 150 %), or two (800 wide), and the tree keeps its width.
void WindowChromeTest::pageBarKeepsItsDesignedPlacesWhereItCan()
{
    PracticeWindow window;
    window.resize(1007, 551);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* tree = window.findChild<QWidget*>("treePanel");
    const QList<QPair<const char*, int>> designed{{"showAnswers", 30}, {"answerAgain", 147}, {"gradePage", 261}, {"studyRecord", 368},
                                                  {"zoomIn", 466},     {"zoomOut", 561},     {"fullScreen", 648}};
    const auto places = [&] {
        QList<int> lefts;
        for (const auto& [name, left] : designed)
            lefts << picture(window, name)->x();
        return lefts;
    };
    QList<int> wanted;
    for (const auto& [name, left] : designed)
        wanted << left;
    QWidget* bar = window.findChild<QWidget*>("pageBar");
    const auto lines = [&] {
        QSet<int> tops;
        for (const auto& [name, left] : designed)
            tops << picture(window, name)->y();
        return tops.size();
    };
    QCOMPARE(places(), wanted);
    QCOMPARE(bar->height(), 31);
    QCOMPARE(tree->width(), 257);

    for (const auto& [width, wantedLines] : QList<QPair<int, int>>{{910, 1}, {800, 2}}) {
        window.resize(width, 551);
        QApplication::processEvents();
        QVERIFY(places() != wanted);
        QCOMPARE(lines(), wantedLines);
        QCOMPARE(bar->height(), 31 + (wantedLines - 1) * 28);
        QCOMPARE(tree->width(), 257);
        // Pictures that take turns share their place.
        QCOMPARE(picture(window, "hideAnswers")->pos(), picture(window, "showAnswers")->pos());
        QCOMPARE(picture(window, "leaveFullScreen")->pos(), picture(window, "fullScreen")->pos());
    }

    window.resize(1007, 551);
    QApplication::processEvents();
    QCOMPARE(places(), wanted);
    QCOMPARE(bar->height(), 31);
}

void WindowChromeTest::clockTicks()
{
    PracticeWindow window;
    window.show();
    auto* clock = window.findChild<QLabel*>("datePanel");
    const QString before = clock->text();
    QVERIFY(before.startsWith("现在的日期和时间是："));
    QTRY_VERIFY(clock->text() != before);
    QVERIFY(clock->text().startsWith("现在的日期和时间是："));
}

void WindowChromeTest::minimizePicture()
{
    PracticeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(picture(window, "minimize"), Qt::LeftButton);
    QTRY_VERIFY(window.isMinimized());
}

void WindowChromeTest::onlyStripAndFrameDrag_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title strip") << "titleStrip" << QPoint(300, 10) << true;
    QTest::newRow("bare frame") << "PracticeWindow" << QPoint(1, 200) << true;
    QTest::newRow("page bar") << "pageBar" << QPoint(400, 10) << false;
    QTest::newRow("toolbar filler") << "toolbarFiller" << QPoint(20, 20) << false;
    QTest::newRow("tree header") << "treeHeader" << QPoint(10, 10) << false;
    QTest::newRow("status bar") << "statusBar" << QPoint(600, 8) << false;
}

void WindowChromeTest::onlyStripAndFrameDrag()
{
    QFETCH(QString, widget);
    QFETCH(QPoint, at);
    QFETCH(bool, moves);
    PracticeWindow window;
    window.show();
    QWidget* target = widget == "PracticeWindow" ? &window : window.findChild<QWidget*>(widget);
    QVERIFY(target);
    const QPoint start = window.pos();
    // Real presses: what the target leaves unhandled travels up to the window.
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseMove(target, at + QPoint(40, 20));
    QTest::mouseRelease(target, Qt::LeftButton, {}, at + QPoint(40, 20));
    QCOMPARE(window.pos() != start, moves);
}

void WindowChromeTest::frameEdgesAndCornersResize_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("after");
    // The window at 100, 100, 1007 × 551; the mouse goes 40 right and 20 down.
    QTest::newRow("left edge") << QPoint(1, 200) << QRect(140, 100, 967, 551);
    QTest::newRow("right edge") << QPoint(1005, 200) << QRect(100, 100, 1047, 551);
    QTest::newRow("top edge") << QPoint(500, 1) << QRect(100, 120, 1007, 531);
    QTest::newRow("bottom edge") << QPoint(500, 549) << QRect(100, 100, 1007, 571);
    QTest::newRow("bottom right corner") << QPoint(1005, 549) << QRect(100, 100, 1047, 571);
    QTest::newRow("top left corner") << QPoint(1, 1) << QRect(140, 120, 967, 531);
    QTest::newRow("bottom left corner, near it on the bottom edge") << QPoint(10, 549) << QRect(140, 100, 967, 571);
    QTest::newRow("top right corner, near it on the right edge") << QPoint(1005, 10) << QRect(100, 120, 1047, 531);
}

void WindowChromeTest::frameEdgesAndCornersResize()
{
    QFETCH(QPoint, at);
    QFETCH(QRect, after);
    PracticeWindow window;
    window.setGeometry(100, 100, 1007, 551);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(100, 100, 1007, 551));
    QTest::mouseMove(&window, at);
    QVERIFY(window.cursor().shape() != Qt::ArrowCursor);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    QTest::mouseMove(&window, at + QPoint(40, 20));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(40, 20));
    QCOMPARE(window.geometry(), after);
    // The title pictures follow the right end.
    QCOMPARE(picture(window, "close")->x(), 956 + after.width() - 1007);
}

KAIVORA_TEST_MAIN(WindowChromeTest)
#include "test_window_chrome.moc"

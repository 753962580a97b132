// The chapter tree of each view, the node id table, the date panel and the activation step.
#include "app/practice_window.h"
#include "platform/page_view.h"
#include "practice/chapter_tree.h"
#include "store/view_mode.h"
#include "app/picture_button.h"
#include "app/program.h"
#include "support/message_boxes.h"
#include "support/page_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>

namespace {
// Two roots; the first section has three chapters, the second none; marks on questions.
QString markedBank()
{
    using namespace fixture;
    return types() + node(1, "根一", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3) + node(4, "章二", 2, 3) + node(5, "章三", 2, 3)
        + node(6, "节二", 1, 2) + node(7, "根二", 0, 1) + node(8, "节三", 7, 2) + node(9, "章四", 8, 3)
        + group(1, 3, 3) + question(1, 1, "题一", "A", "", "1", "") + group(2, 4, 3) + question(2, 2, "题二", "A", "", "", "1")
        + group(3, 5, 3) + question(3, 3, "题三") + group(4, 9, 3) + question(4, 4, "题四", "A", "", "1", "1")
        // Stale chapter marks, as a view leaves them.
        + "update tree set scbt='1' where id in (3, 9); update tree set ct='1' where id in (4, 9);";
}

QTreeWidgetItem* itemAt(QTreeWidget* tree, QList<int> path)
{
    QTreeWidgetItem* item = tree->topLevelItem(path.takeFirst());
    for (int child : path)
        item = item->child(child);
    return item;
}

// A press, a moment, and the release, where a candidate clicks the node.
void clickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

// The practice window on the marked bank as after start-up: every node open, 章一 on show.
struct StartedWindow {
    TestFolder folder{markedBank()};
    ScriptedDialogs dialogs;
    PracticeWindow window;
    StartedWindow()
    {
        window.show();
        QTest::qWaitForWindowExposed(&window);
        window.buildTree();
        window.openFirstChapter();
    }
};

QStringList shape(const QVector<ChapterNode>& nodes)
{
    QStringList out;
    for (const auto& n : nodes)
        out << QStringLiteral("%1%2:%3").arg(QString(n.level, '-'), n.caption).arg(n.chapterId);
    return out;
}
}

class ChapterTreeTest : public QObject {
    Q_OBJECT
private slots:
    void treeShapeOfEachView_data();
    void treeShapeOfEachView();
    void windowTreeAndNodeIdTable();
    void datePanel();
    void treeOfMoreThan1001Nodes();
    void activationRendersNodeTwo_data();
    void activationRendersNodeTwo();
    void skipFlagAndLayoutMarker();
    void sectionWithoutChaptersShowsMessage();
    void realClickOnTheTree_data();
    void realClickOnTheTree();
    void singleExpandFoldsTheOtherBranch();
    void closingAnotherWindowActivatesAgain();
    void aClosedMessageKeepsThePage();
    void collectionOpensOnItsFirstMarkedChapter_data();
    void collectionOpensOnItsFirstMarkedChapter();
    void oneClickOnAChapterOfAnotherBranch_data();
    void oneClickOnAChapterOfAnotherBranch();
    void enterOrSpaceOpensTheChapter_data();
    void enterOrSpaceOpensTheChapter();
    void clickedRowStaysUnderThePointer_data();
    void clickedRowStaysUnderThePointer();
};

void ChapterTreeTest::treeShapeOfEachView_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"根一:0", "-节一:0", "--章一:3", "--章二:4", "--章三:5", "-节二:0", "根二:0", "-节三:0", "--章四:9"};
    QTest::newRow("start-up") << ViewMode::kAdvanced << "" << all;
    QTest::newRow("exercise") << ViewMode::kExercise << "" << all;
    // A collection lists only the units and sections that lead to a marked chapter.
    QTest::newRow("favourites") << ViewMode::kFavourites << "" << QStringList{"根一:0", "-节一:0", "--章一:3", "根二:0", "-节三:0", "--章四:9"};
    QTest::newRow("wrong questions") << ViewMode::kWrong << "" << QStringList{"根一:0", "-节一:0", "--章二:4", "根二:0", "-节三:0", "--章四:9"};
    QTest::newRow("favourites of the second unit only") << ViewMode::kFavourites << "update tree set scbt='' where id=3;"
                                                         << QStringList{"根二:0", "-节三:0", "--章四:9"};
    QTest::newRow("any other text") << QStringLiteral("别的") << "update tree set scbt='' where id=3;" << all;
}

void ChapterTreeTest::treeShapeOfEachView()
{
    QFETCH(QString, mode);
    QFETCH(QString, marks);
    QFETCH(QStringList, expected);
    TestFolder folder(markedBank() + marks);
    QCOMPARE(shape(readChapterTree(folder.db(), mode)), expected);
}

void ChapterTreeTest::windowTreeAndNodeIdTable()
{
    TestFolder folder(markedBank());
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->child(2)->text(0), QStringLiteral("章三"));
    QCOMPARE(window.nodeIds(), (QVector<int>{0, 0, 3, 4, 5, 0, 0, 0, 9}));

    // A second build in another view leaves nothing of the first.
    ScriptedDialogs dialogs;
    window.showFavourites();
    QCOMPARE(window.viewMode(), ViewMode::kFavourites);
    QCOMPARE(window.findChild<QLabel*>("viewTitle")->text(), ViewMode::kFavourites);
    QCOMPARE(window.nodeIds(), (QVector<int>{0, 0, 3, 0, 0, 9}));
    QCOMPARE(tree->topLevelItem(0)->child(0)->childCount(), 1);
    window.showQuestionBank();
    QCOMPARE(window.viewMode(), ViewMode::kExercise);
    QCOMPARE(window.nodeIds().size(), 9);
}

void ChapterTreeTest::datePanel()
{
    QCOMPARE(datePanelText(QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9))), QStringLiteral("现在的日期和时间是： 2026-03-04 07:05:09"));
    QCOMPARE(datePanelText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))), QStringLiteral("现在的日期和时间是： 2026-12-31 23:59:00"));
    TestFolder folder(markedBank());
    PracticeWindow window;
    window.buildTree();
    const QString text = window.findChild<QLabel*>("datePanel")->text();
    QVERIFY(QRegularExpression("^现在的日期和时间是： \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(text).hasMatch());
}

void ChapterTreeTest::treeOfMoreThan1001Nodes()
{
    QString bank = fixture::types() + fixture::node(1, "根", 0, 1) + fixture::node(2, "节", 1, 2);
    for (int id = 3; id < 1503; ++id)
        bank += fixture::node(id, QStringLiteral("章%1").arg(id), 2, 3);
    bank += fixture::group(1, 1502, 3) + fixture::question(1, 1, "最后一章的题") + fixture::options(1, 1, 5);
    TestFolder folder(bank);
    PracticeWindow window;
    window.buildTree();
    QCOMPARE(window.nodeIds().size(), 1502);
    QCOMPARE(window.nodeIds().at(1501), 1502);
    QCOMPARE(window.nodeIds().at(1100), 1101);
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(1499));
    window.openSelectedChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("1502"));
    QVERIFY(window.page().fragmentLog().join("").contains("最后一章的题"));
}

void ChapterTreeTest::activationRendersNodeTwo_data()
{
    using namespace fixture;
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("one chapter") << types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3)
                                        + question(1, 1, "题")
                                 << "3";
    QTest::newRow("first section empty") << types() + node(1, "根", 0, 1) + node(2, "空节", 1, 2) + node(4, "节", 1, 2) + node(5, "章", 4, 3)
                                         << "";
    QTest::newRow("two nodes only") << types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) << "";
}

void ChapterTreeTest::activationRendersNodeTwo()
{
    QFETCH(QString, bank);
    QFETCH(QString, chapter);
    TestFolder folder(bank);
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.buildTree();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), chapter);
    QVERIFY(dialogs.shown.isEmpty());
    if (!chapter.isEmpty()) {
        QCOMPARE(window.zoomLevel(), 2);
        QCOMPARE(window.findChild<QTreeWidget*>("chapterTree")->currentItem()->text(0), QStringLiteral("章"));
        // The first page has the engine's zoom of every clicked page: a step below normal.
        QCOMPARE(qRound(window.page().evaluate("window.devicePixelRatio").toDouble() * 100), 90);
        window.openSelectedChapter();
        QCOMPARE(qRound(window.page().evaluate("window.devicePixelRatio").toDouble() * 100), 90);
    }
}

void ChapterTreeTest::skipFlagAndLayoutMarker()
{
    TestFolder folder(markedBank());
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    auto selectChapterFour = [&] { tree->setCurrentItem(tree->topLevelItem(1)->child(0)->child(0)); window.openSelectedChapter(); };

    selectChapterFour();
    window.keepPageOnNextActivation();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));
    QVERIFY(!window.skipNextActivation());
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));

    // After a maximize or restore, activation leaves the page alone until the next build.
    selectChapterFour();
    window.toggleMaximized();
    window.openFirstChapter();
    window.toggleMaximized();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));
    window.buildTree();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));
}

void ChapterTreeTest::sectionWithoutChaptersShowsMessage()
{
    TestFolder folder(markedBank());
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    window.openSelectedChapter();
    QCOMPARE(dialogs.texts(), QStringList{"本章节无试题!"});
    QVERIFY(window.page().fragmentLog().isEmpty());
    // A section with chapters renders nothing and says nothing.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    window.openSelectedChapter();
    QCOMPARE(dialogs.shown.size(), 1);
}

void ChapterTreeTest::realClickOnTheTree_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("builds");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("chapter") << QList<int>{0, 0, 1} << 1 << QStringList{} << "4";
    QTest::newRow("section without chapters") << QList<int>{0, 1} << 0 << QStringList{"本章节无试题!"} << "";
    QTest::newRow("root") << QList<int>{1} << 0 << QStringList{} << "";
}

void ChapterTreeTest::realClickOnTheTree()
{
    QFETCH(QList<int>, path);
    QFETCH(int, builds);
    QFETCH(QStringList, messages);
    QFETCH(QString, chapter);
    TestFolder folder(markedBank());
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->expandAll();
    QTreeWidgetItem* item = tree->topLevelItem(path.takeFirst());
    for (int child : path)
        item = item->child(child);
    QSignalSpy built(&window, &PracticeWindow::pageBuilt);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QCOMPARE(built.size(), builds);
    QCOMPARE(dialogs.texts(), messages);
    QCOMPARE(window.currentChapterId(), chapter);
    QCOMPARE(tree->currentItem(), item);
}

void ChapterTreeTest::singleExpandFoldsTheOtherBranch()
{
    TestFolder folder(markedBank());
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->expandAll();
    QTreeWidgetItem* firstRoot = tree->topLevelItem(0);
    QTreeWidgetItem* secondRoot = tree->topLevelItem(1);
    tree->setCurrentItem(firstRoot->child(0)->child(0));
    tree->setCurrentItem(secondRoot->child(0)->child(0));
    QVERIFY(!firstRoot->isExpanded());
    QVERIFY(!firstRoot->child(0)->isExpanded());
    QVERIFY(secondRoot->isExpanded());
    QVERIFY(secondRoot->child(0)->isExpanded());
    // Moving inside one branch keeps it open.
    tree->setCurrentItem(secondRoot);
    QVERIFY(secondRoot->isExpanded());
}

void ChapterTreeTest::closingAnotherWindowActivatesAgain()
{
    TestFolder folder(markedBank());
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.show();
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->setCurrentItem(tree->topLevelItem(1)->child(0)->child(0));
    window.openSelectedChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));

    // A question closing is not another window closing.
    dialogs.ask("问", "提示", Dialogs::Buttons::OkCancel);
    QTest::qWait(50);
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));

    // A room's window closing, while a modal window is still up, waits for the last one.
    QDialog modal(&window);
    QTimer::singleShot(0, &modal, [&] {
        window.activated();
        QTest::qWait(50);
        QCOMPARE(window.currentChapterId(), QStringLiteral("9"));
        modal.accept();
    });
    modal.exec();
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));
    window.activated();
    QTRY_COMPARE(window.currentChapterId(), QStringLiteral("3"));

    // A plain message closing goes back to the page as it was.
    tree->setCurrentItem(tree->topLevelItem(1)->child(0)->child(0));
    window.openSelectedChapter();
    QSignalSpy built(&window, &PracticeWindow::pageBuilt);
    dialogs.inform("信息");
    QTest::qWait(100);
    QCOMPARE(built.size(), 0);
    QCOMPARE(window.currentChapterId(), QStringLiteral("9"));
}

void ChapterTreeTest::aClosedMessageKeepsThePage()
{
    using namespace fixture;
    // The second section holds no chapter; the chapter 章二 lies below it.
    TestFolder folder(types() + node(1, "根", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3) + node(4, "节空", 1, 2)
                      + node(5, "节二", 1, 2) + node(6, "章二", 5, 3) + group(1, 3, 3) + question(1, 1, "题一") + options(10, 1, 5)
                      + group(2, 6, 3) + question(2, 2, "题二") + options(20, 2, 5));
    PracticeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.buildTree();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));
    MessageBoxCloser closer;
    QTreeWidget* tree = window.tree();
    clickNode(tree, itemAt(tree, {0, 1}));
    QTRY_COMPARE(closer.seen.size(), 1);
    clickNode(tree, itemAt(tree, {0, 2, 0}));
    QCOMPARE(window.currentChapterId(), QStringLiteral("6"));
    clickOnPage(window.page(), "input[id='24']");
    QTRY_VERIFY(window.page().evaluate("document.getElementById('24').checked").toBool());
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(window.findChild<PictureButton*>("zoomOut"), Qt::LeftButton);
    QTRY_COMPARE(closer.texts(), (QStringList{"本章节无试题!", "不能将字体设置过小！"}));
    QTest::qWait(300);
    QCOMPARE(window.currentChapterId(), QStringLiteral("6"));
    QCOMPARE(tree->currentItem(), itemAt(tree, {0, 2, 0}));
    QVERIFY(window.page().evaluate("document.getElementById('24').checked").toBool());
    QCOMPARE(window.page().evaluate("parseInt(document.body.style.fontSize)").toInt(), 13);
    QCOMPARE(window.zoomLevel(), 0);
    QCOMPARE(closer.seen.size(), 2);
}

void ChapterTreeTest::collectionOpensOnItsFirstMarkedChapter_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("key");
    QTest::newRow("favourites, Enter") << "favourites" << int(Qt::Key_Return);
    QTest::newRow("favourites, Esc") << "favourites" << int(Qt::Key_Escape);
    QTest::newRow("wrong questions, Enter") << "wrongBank" << int(Qt::Key_Return);
}

void ChapterTreeTest::collectionOpensOnItsFirstMarkedChapter()
{
    QFETCH(QString, picture);
    QFETCH(int, key);
    using namespace fixture;
    // Only chapter 章三 of the second unit holds a marked question.
    TestFolder folder(types() + node(1, "根一", 0, 1) + node(2, "节一", 1, 2) + node(3, "章一", 2, 3) + node(4, "节二", 1, 2)
                      + node(5, "章二", 4, 3) + node(6, "根二", 0, 1) + node(7, "节三", 6, 2) + node(8, "章三", 7, 3) + group(1, 3, 3)
                      + question(1, 1, "题一") + group(2, 5, 3) + question(2, 2, "题二") + group(3, 8, 3)
                      + question(3, 3, "标记的题", "A", "", "1", "1"));
    Program::Windows windows;
    PracticeWindow& window = *windows.practiceWindow;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.buildTree();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));

    MessageBoxCloser closer{Qt::Key(key)};
    // The wrong-question bank window comes first; the candidate presses its 确定.
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (auto* modal = QApplication::activeModalWidget())
            if (auto* ok = modal->findChild<QPushButton*>("confirmButton"))
                ok->click();
    });
    confirm.start(50);
    QSignalSpy built(&window, &PracticeWindow::pageBuilt);
    QTest::mouseClick(window.findChild<PictureButton*>(picture), Qt::LeftButton);
    QTRY_COMPARE(built.size(), 1);
    QTest::qWait(500);
    confirm.stop();
    // The view opens on the marked chapter, without a word; only its unit and section are listed.
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(window.currentChapterId(), QStringLiteral("8"));
    QVERIFY(window.page().fragmentLog().join("").contains("标记的题"));
    QTreeWidget* tree = window.tree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("根二"));
    QCOMPARE(tree->currentItem(), itemAt(tree, {0, 0, 0}));

    // A click on the section highlights it, says nothing and keeps the page.
    QTreeWidgetItem* section = itemAt(tree, {0, 0});
    clickNode(tree, section);
    QTest::qWait(300);
    QCOMPARE(tree->currentItem(), section);
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(built.size(), 1);
    QCOMPARE(window.currentChapterId(), QStringLiteral("8"));
}

void ChapterTreeTest::oneClickOnAChapterOfAnotherBranch_data()
{
    QTest::addColumn<QList<QList<int>>>("clicks");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("folded");
    // After start-up every node is open and 章一 is on show.
    QTest::newRow("chapter of the other root") << QList<QList<int>>{{1, 0, 0}} << "9" << "题四" << QList<int>{0};
    QTest::newRow("back through the folded branch") << QList<QList<int>>{{1, 0, 0}, {0}, {0, 0}, {0, 0, 1}} << "4" << "题二" << QList<int>{1};
    QTest::newRow("chapter of the other root, from the last chapter") << QList<QList<int>>{{0, 0, 2}, {1, 0, 0}} << "9" << "题四"
                                                                        << QList<int>{0, 0};
}

void ChapterTreeTest::oneClickOnAChapterOfAnotherBranch()
{
    QFETCH(QList<QList<int>>, clicks);
    QFETCH(QString, chapter);
    QFETCH(QString, question);
    QFETCH(QList<int>, folded);
    StartedWindow started;
    PracticeWindow& window = started.window;
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));
    QTreeWidget* tree = window.tree();
    for (const QList<int>& path : clicks) {
        QTreeWidgetItem* item = itemAt(tree, path);
        QVERIFY2(tree->visualItemRect(item).isValid(), qPrintable(item->text(0)));
        clickNode(tree, item);
        // The highlight is on the node clicked, and on no other.
        QCOMPARE(tree->currentItem(), item);
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{item});
    }
    QCOMPARE(window.currentChapterId(), chapter);
    QVERIFY(window.page().fragmentLog().join("").contains(question));
    // Single expand stays: the branch left behind is folded.
    QTRY_VERIFY(!itemAt(tree, folded)->isExpanded());
    QVERIFY(started.dialogs.shown.isEmpty());
}

void ChapterTreeTest::enterOrSpaceOpensTheChapter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1 << "4" << QStringList{};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 2 << "5" << QStringList{};
    QTest::newRow("Space") << int(Qt::Key_Space) << 1 << "4" << QStringList{};
    QTest::newRow("section without chapters") << int(Qt::Key_Return) << 3 << "3" << QStringList{"本章节无试题!"};
}

void ChapterTreeTest::enterOrSpaceOpensTheChapter()
{
    QFETCH(int, key);
    QFETCH(int, down);
    QFETCH(QString, chapter);
    QFETCH(QStringList, messages);
    StartedWindow started;
    PracticeWindow& window = started.window;
    QTreeWidget* tree = window.tree();
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("章一"));
    tree->setFocus();
    for (int step = 0; step < down; ++step)
        QTest::keyClick(tree, Qt::Key_Down);
    QSignalSpy built(&window, &PracticeWindow::pageBuilt);
    QTest::keyClick(tree, Qt::Key(key));
    QCOMPARE(built.size(), messages.isEmpty() ? 1 : 0);
    QCOMPARE(window.currentChapterId(), chapter);
    QCOMPARE(started.dialogs.texts(), messages);
}

void ChapterTreeTest::clickedRowStaysUnderThePointer_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("a chapter of the next unit") << QList<int>{1, 0, 3};
    QTest::newRow("the next unit") << QList<int>{1};
    QTest::newRow("the section of the next unit") << QList<int>{1, 0};
}

void ChapterTreeTest::clickedRowStaysUnderThePointer()
{
    QFETCH(QList<int>, path);
    using namespace fixture;
    // Three units of one section with twenty chapters each: more rows than the tree shows.
    QString sql = types();
    for (int unit = 0; unit < 3; ++unit) {
        const int base = 100 * (unit + 1);
        sql += node(base, QStringLiteral("单元%1").arg(unit + 1), 0, 1) + node(base + 1, QStringLiteral("节%1").arg(unit + 1), base, 2);
        for (int chapter = 0; chapter < 20; ++chapter)
            sql += node(base + 10 + chapter, QStringLiteral("章%1-%2").arg(unit + 1).arg(chapter + 1), base + 1, 3);
    }
    TestFolder folder(sql);
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.buildTree();
    window.openFirstChapter();
    QTreeWidget* tree = window.tree();
    QCOMPARE(tree->currentItem(), itemAt(tree, {0, 0, 0}));
    // The candidate has scrolled the first unit out of sight.
    QScrollBar* bar = tree->verticalScrollBar();
    bar->setValue(tree->visualItemRect(itemAt(tree, {1})).top() + bar->value());
    QTreeWidgetItem* item = itemAt(tree, path);
    const QRect before = tree->visualItemRect(item);
    QVERIFY(tree->viewport()->rect().contains(before.center()));
    // The fold of the first unit takes away more than a row above the one clicked.
    const int foldedAway = tree->visualItemRect(itemAt(tree, {1})).top() - tree->visualItemRect(itemAt(tree, {0})).bottom();
    QVERIFY(foldedAway > before.height());
    clickNode(tree, item);
    QTRY_VERIFY(!itemAt(tree, {0})->isExpanded());
    QCOMPARE(tree->currentItem(), item);
    QCOMPARE(tree->visualItemRect(item), before);
    QCOMPARE(tree->itemAt(before.center()), item);
}

KAIVORA_TEST_MAIN(ChapterTreeTest)
#include "test_chapter_tree.moc"

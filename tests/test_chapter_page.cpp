// The chapter page in the real page view: fragments, numbering, answers and pictures.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "platform/web_page_view.h"
#include "practice/chapter_page.h"
#include "practice/practice_room.h"
#include "store/chapter_parts.h"
#include "store/view_mode.h"
#include "support/page_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QTreeWidget>

namespace {
using namespace fixture;

QString chapterBank(const QString& groups)
{
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + groups;
}

QString caseQuestion(int id, int group, int item, const QString& content)
{
    return QStringLiteral("insert into question (id, readtextid, content, answer, explain, itemnum) values (%1, %2, '%3', 'AB', '解析', %4);\n")
        .arg(id).arg(group).arg(content).arg(item);
}

QString answerBlock(const QString& qid, const QString& answer, const QString& favouriteCaption)
{
    return QStringLiteral(
               "<div  style=\"cursor:hand;\"><tr><td width=\"100%\"> <div align=\"right\" > <input id=\"xs%1\" data-answer=\"ansnote%1\" "
               "name=\"velmoxsda\" type=\"button\" value=\"显示答案\"/><input id=\"sc\"  data-link=\"http://scbt%1\" "
               "name=\"velmoscbt\" type=\"button\" value=\"%3\"/><input  name=\"velmoctfk\" data-link=\"http://ctfk%1\" "
               "type=\"button\" value=\"错题反馈\" /> </div>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</div><div  class=\"Answer\" "
               "id=\"ansnote%1\" value=\"%2\" style=\"display:none\">正确答案：%2 答案解析：解析%1</div></td></tr> ")
        .arg(qid, answer, favouriteCaption);
}

// Renders chapter 3 of the bank in a page view of its own.
QStringList render(TestFolder& folder, PageView& page, const QString& mode = ViewMode::kExercise)
{
    ChapterPage(folder.db(), page, mode).render(3);
    page.waitReady();
    return page.fragmentLog();
}

QString bodyText(PageView& page)
{
    return page.evaluate("document.body.innerText").toString().replace(QChar(0xa0), ' ');
}

// Groups of chapter 3 by "qtypeid:questions", in page order (by qtypeid), question ids
// from 1 in that order: single choice has qtypeid 3, multiple choice 6, a case 10, a
// matching group 11.
QString groupsOf(const QStringList& spec)
{
    QString sql;
    int groupId = 0;
    int questionId = 0;
    for (const QString& entry : spec) {
        const int qtypeid = entry.section(':', 0, 0).toInt();
        const int count = entry.section(':', 1, 1).toInt();
        sql += group(++groupId, 3, qtypeid, QStringLiteral("组%1").arg(groupId), qtypeid == 11 ? 5 : 0);
        for (int k = 1; k <= count; ++k)
            sql += caseQuestion(++questionId, groupId, k, QStringLiteral("题%1").arg(questionId));
    }
    return sql;
}

// A chapter of 390 single-choice questions (ids 1 to 390), a case of 15 sub-questions
// (1001 to 1015) and a matching group of 3 items (2001 to 2003).
QString longChapter()
{
    QString sql = chapterBank(group(1, 3, 3));
    for (int q = 1; q <= 390; ++q)
        sql += question(q, 1, QStringLiteral("单%1").arg(q)) + options(q * 10, q, 2);
    sql += group(2, 3, 10, "长病例");
    for (int k = 1; k <= 15; ++k)
        sql += caseQuestion(1000 + k, 2, k, QStringLiteral("病%1").arg(k));
    sql += group(3, 3, 11, "配伍", 5);
    for (int k = 1; k <= 3; ++k)
        sql += question(2000 + k, 3, QStringLiteral("配%1").arg(k));
    return sql;
}

// The ids of the questions on the page, in page order.
QStringList questionsOnPage(PageView& page)
{
    return page.evaluate("Array.from(document.querySelectorAll('[id^=fan]')).map(function(e){return e.id.substring(3);})").toStringList();
}

QStringList idRange(int first, int last)
{
    QStringList ids;
    for (int id = first; id <= last; ++id)
        ids << QString::number(id);
    return ids;
}

// The pager's lines on the page, top and bottom.
QStringList pagerNotes(PageView& page)
{
    return page.evaluate("Array.from(document.querySelectorAll('.pagerNote')).map(function(e){return e.textContent;})").toStringList();
}

// Clicks the page's link and waits for the part it asks for.
void clickPartLink(PracticeWindow& window, const QString& selector)
{
    const int built = window.pagesBuilt();
    clickOnPage(window.page(), selector);
    QTRY_COMPARE_WITH_TIMEOUT(window.pagesBuilt(), built + 1, 30000);
}
}

class ChapterPageTest : public QObject {
    Q_OBJECT
private slots:
    void exactFragmentsOfEachKind_data();
    void exactFragmentsOfEachKind();
    void workedNumberingExampleOnThePage();
    void emptyCaseGroupKeepsItsNumber();
    void answerToggleInTheEngine();
    void longWordWrapsWithoutSideScrolling();
    void blankPictureAndDropDownSizes();
    void favouritesViewDropsEmptyGroups();
    void clickDuringABuildIsNotServedInside();
    void emptyChapterWaitsForTheShell();
    void partsKeepCasesAndMatchingWhole_data();
    void partsKeepCasesAndMatchingWhole();
    void longChapterIsReadPartByPart();
    void groupOfAnUnknownTypeIsNamedTheRestShown_data();
    void groupOfAnUnknownTypeIsNamedTheRestShown();
};

void ChapterPageTest::exactFragmentsOfEachKind_data()
{
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("single choice") << group(1, 3, 3) + question(1, 1, "甲题") + options(11, 1, 2)
                                   << QStringList{"&nbsp <b>题型3</b>", "<br><br>", "&nbsp <span  id ='fan1'>1. 甲题</span>", "<br>", "<br>",
                                                  "&nbsp <input type=\"radio\" id=\"11\"  name=\"1\" value=\"A\">A:选项1<br>", "<br>",
                                                  "&nbsp <input type=\"radio\" id=\"12\"  name=\"1\" value=\"B\">B:选项2<br>",
                                                  answerBlock("1", "A", "收藏本题"), "<hr>"};
    QTest::newRow("multiple choice, favourite") << group(1, 3, 6) + question(7, 1, "乙题", "AC", "", "1") + options(11, 7, 1)
                                                << QStringList{"&nbsp <b>题型6</b>", "<br><br>", "&nbsp <span  id ='fan7'>1. 乙题</span>", "<br>",
                                                               "<br>", "&nbsp <input type=\"checkbox\" id=\"11\" name=\"7\" value=\"A\">A:选项1<br>",
                                                               answerBlock("7", "AC", "取消收藏"), "<hr>"};
    QTest::newRow("case with picture") << group(1, 3, 10, "病例") + question(1, 1, "丙题", "AB", "pic/x.png") + options(11, 1, 1)
                                       << QStringList{"&nbsp <b>题型10</b>", "<br><br>", "&nbsp1.病例", "<br><br>",
                                                      "&nbsp<br><p> 如图所示：<img src=\"./pic/x.png\"> </p> <br>",
                                                      "&nbsp <span  id ='fan1'>1.1. 丙题</span>", "<br>", "<br>",
                                                      "&nbsp <input type=\"checkbox\" id=\"11\" name=\"1\" value=\"A\">A:选项1<br>",
                                                      answerBlock("1", "AB", "收藏本题"), "<hr>"};
    QTest::newRow("matching item") << group(1, 3, 11, "配伍", 3) + question(1, 1, "丁项", "B") + options(11, 1, 1)
                                   << QStringList{"&nbsp <b>题型11</b>", "<br><br>", "&nbsp1.配伍", "<br><br>",
                                                  "&nbsp1.1.  <select name=\"cars\" id=\"a1\"> <option value=\"daan\" selected>答案 <option value=\"A\">A "
                                                  "<option value=\"B\">B <option value=\"C\">C </select><span id ='fan1'>丁项</span>",
                                                  "<br>", "<br>", "&nbsp", answerBlock("1", "B", "收藏本题"), "<hr>"};
}

void ChapterPageTest::exactFragmentsOfEachKind()
{
    QFETCH(QString, groups);
    QFETCH(QStringList, expected);
    TestFolder folder(chapterBank(groups));
    WebPageView page;
    QCOMPARE(render(folder, page), expected);
    // The page holds exactly what was appended: the shell's body is empty.
    QCOMPARE(page.evaluate("document.querySelectorAll('input[value=\"显示答案\"]').length").toInt(), 1);
}

void ChapterPageTest::workedNumberingExampleOnThePage()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(1, 1, "单一") + question(2, 1, "单二") + question(3, 1, "单三")
                                  + group(2, 3, 10, "案例甲") + caseQuestion(4, 2, 1, "甲一") + caseQuestion(5, 2, 2, "甲二")
                                  + group(3, 3, 10, "案例乙") + caseQuestion(6, 3, 1, "乙一")
                                  + group(4, 3, 11, "配伍丙", 5) + caseQuestion(7, 4, 1, "丙一") + caseQuestion(8, 4, 2, "丙二")));
    WebPageView page;
    render(folder, page);
    const QString text = bodyText(page);
    const QStringList expected{"题型3", "1. 单一", "2. 单二", "3. 单三", "题型10", "4.案例甲", "4.1. 甲一", "4.2. 甲二", "5.案例乙",
                               "5.1. 乙一", "题型11", "6.配伍丙", "6.1.", "丙一", "6.2.", "丙二"};
    int at = 0;
    for (const QString& piece : expected) {
        const int found = text.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(piece + " missing after position " + QString::number(at) + " in: " + text));
        at = found + piece.size();
    }
    QCOMPARE(text.count("题型10"), 1);
    QCOMPARE(text.count("题型11"), 1);
}

void ChapterPageTest::emptyCaseGroupKeepsItsNumber()
{
    TestFolder folder(chapterBank(group(1, 3, 10, "甲") + group(2, 3, 10, "乙") + caseQuestion(1, 2, 1, "乙一") + group(3, 3, 11, "丙", 5)
                                  + group(4, 3, 11, "丁", 5) + caseQuestion(2, 4, 1, "丁一")));
    WebPageView page;
    const QStringList log = render(folder, page);
    for (const char* fragment : {"&nbsp1.甲", "&nbsp1.乙", "&nbsp2.丙", "&nbsp3.丁"})
        QVERIFY2(log.contains(QString::fromUtf8(fragment)), fragment);
    QVERIFY(log.contains("&nbsp <span  id ='fan1'>1.1. 乙一</span>"));
    QVERIFY(log.join("").contains("&nbsp3.1.  <select name=\"cars\" id=\"a2\">"));
}

void ChapterPageTest::answerToggleInTheEngine()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(5, 1, "题") + options(1, 5, 5)));
    WebPageView page;
    render(folder, page);
    const QString state = "(function(){var a=document.getElementById('ansnote5');return document.getElementById('xs5').value+'|'"
                          "+(getComputedStyle(a).display!='none'?'shown':'hidden');})()";
    QCOMPARE(page.evaluate(state).toString(), QStringLiteral("显示答案|hidden"));
    page.evaluate("document.getElementById('xs5').click()");
    QCOMPARE(page.evaluate(state).toString(), QStringLiteral("隐藏答案|shown"));
    page.evaluate("document.getElementById('xs5').click()");
    QCOMPARE(page.evaluate(state).toString(), QStringLiteral("显示答案|hidden"));
    // The favourite script switches its button before the link leaves.
    QCOMPARE(page.evaluate("var b=document.getElementById('sc');scbt(b);b.value").toString(), QStringLiteral("取消收藏"));
}

void ChapterPageTest::longWordWrapsWithoutSideScrolling()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(1, 1, QString(3000, QLatin1Char('a'))) + options(11, 1, 2)));
    WebPageView page;
    page.widget()->resize(800, 600);
    page.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.widget()));
    render(folder, page);
    QVERIFY(page.evaluate("document.getElementById('fan1').offsetHeight > 100").toBool());
    // The word breaks across lines instead of widening the page.
    const QVariantList widths = page.evaluate("(function(){var s=document.scrollingElement;return [s.scrollWidth,s.clientWidth];})()").toList();
    QCOMPARE(widths.size(), 2);
    QVERIFY2(widths.at(0).toInt() <= widths.at(1).toInt(), qPrintable(widths.at(0).toString() + " > " + widths.at(1).toString()));
}

void ChapterPageTest::blankPictureAndDropDownSizes()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(1, 1, "空白图", "A", "   ") + group(2, 3, 11, "少", 0) + question(2, 2, "零")
                                  + group(3, 3, 11, "多", 20) + question(3, 3, "二十")));
    WebPageView page;
    const QStringList log = render(folder, page);
    QVERIFY(!log.join("").contains("如图所示"));
    QCOMPARE(page.evaluate("document.getElementById('a2').options.length").toInt(), 1);
    QCOMPARE(page.evaluate("document.getElementById('a3').options.length").toInt(), 16);
    QCOMPARE(page.evaluate("var o=document.getElementById('a3').options;o[o.length-1].value").toString(), QStringLiteral("O"));
}

void ChapterPageTest::favouritesViewDropsEmptyGroups()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(1, 1, "普通") + group(2, 3, 10, "病例无收藏") + caseQuestion(2, 2, 1, "子题")
                                  + group(3, 3, 6) + question(3, 3, "收藏的", "AB", "", "1") + question(4, 3, "另一个")));
    WebPageView page;
    const QString log = render(folder, page, ViewMode::kFavourites).join("\n");
    QVERIFY(!log.contains("题型3"));
    QVERIFY(!log.contains("病例无收藏"));
    QVERIFY(log.contains("&nbsp <b>题型6</b>"));
    QVERIFY(log.contains("1. 收藏的"));
    QVERIFY(!log.contains("另一个"));
    QCOMPARE(page.evaluate("document.querySelectorAll('hr').length").toInt(), 1);
}

void ChapterPageTest::clickDuringABuildIsNotServedInside()
{
    TestFolder folder(chapterBank(group(1, 3, 3) + question(1, 1, "第一章的题") + node(4, "章二", 2, 3) + group(2, 4, 3)
                                  + question(2, 2, "第二章的题")));
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    tree->expandAll();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidgetItem* second = tree->topLevelItem(0)->child(0)->child(1);
    // The candidate clicks the second chapter while the first one is being built.
    bool fired = false;
    QTimer::singleShot(0, &window, [&] {
        fired = true;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
        QCOMPARE(window.pagesBuilt(), 1);
    });
    window.openSelectedChapter();
    QVERIFY(fired);
    // The click is served after the build, so tree and page agree again.
    QTRY_COMPARE(window.currentChapterId(), QStringLiteral("4"));
    QCOMPARE(window.pagesBuilt(), 2);
    QCOMPARE(tree->currentItem(), second);
    const QString page = window.page().evaluate("document.body.innerHTML").toString();
    QVERIFY(page.contains("第二章的题"));
    QVERIFY(!page.contains("第一章的题"));
    QCOMPARE(window.page().evaluate("document.querySelectorAll('hr').length").toInt(), 1);
    QVERIFY(window.pageReady());
}

void ChapterPageTest::emptyChapterWaitsForTheShell()
{
    // A chapter without groups appends nothing; its page is still the freshly loaded shell.
    TestFolder folder(chapterBank(QString()));
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.buildTree();
    QTreeWidget* tree = window.findChild<QTreeWidget*>("chapterTree");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    QWebEnginePage* engine = static_cast<QWebEngineView*>(window.page().widget())->page();
    int loadsWhenBuilt = -1;
    int loads = 0;
    connect(engine, &QWebEnginePage::loadFinished, &window, [&] { ++loads; });
    connect(&window, &PracticeWindow::pageBuilt, &window, [&] { loadsWhenBuilt = loads; });
    window.openSelectedChapter();
    // The page is ready, and command links served, only once the shell is in.
    QCOMPARE(loadsWhenBuilt, 1);
    QVERIFY(window.pageReady());
    QVERIFY(engine->url().toString().endsWith("ty.html"));
}

void ChapterPageTest::partsKeepCasesAndMatchingWhole_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("parts");
    // Each part: its first and last number, and how many questions it holds.
    QTest::newRow("one full part") << QStringList{"3:200"} << "1-200:200";
    QTest::newRow("one question over") << QStringList{"3:201"} << "1-200:200 201-201:1";
    QTest::newRow("choice cut between types") << QStringList{"3:150", "6:60"} << "1-200:200 201-210:10";
    QTest::newRow("a case that does not fit starts the next part")
        << QStringList{"3:190", "10:15", "11:3"} << "1-190:190 191-192:18";
    QTest::newRow("a case larger than a part stays whole") << QStringList{"3:5", "6:1", "10:250"} << "1-6:6 7-7:250";
    QTest::newRow("matching that fits stays on the part") << QStringList{"3:197", "11:3"} << "1-198:200";
    QTest::newRow("matching that does not fit") << QStringList{"3:196", "10:2", "11:3"} << "1-197:198 198-198:3";
    QTest::newRow("an empty case takes no number") << QStringList{"3:200", "10:0", "10:2"} << "1-200:200 201-201:2";
}

void ChapterPageTest::partsKeepCasesAndMatchingWhole()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, parts);
    TestFolder folder(chapterBank(groupsOf(groups)));
    const ChapterParts::Layout layout = ChapterParts::layout(folder.db(), 3, ViewMode::kExercise);
    QStringList seen;
    for (const ChapterParts::Part& part : layout.parts)
        seen << QStringLiteral("%1-%2:%3").arg(part.firstNumber).arg(part.lastNumber).arg(part.questions);
    QCOMPARE(seen.join(' '), parts);
    // The page of each part holds exactly its questions, the numbers running on.
    WebPageView page;
    QStringList all;
    int number = 0;
    for (int k = 0; k < layout.parts.size(); ++k) {
        ChapterPage chapter(folder.db(), page, ViewMode::kExercise);
        chapter.render(3, k);
        page.waitReady();
        QCOMPARE(chapter.part(), k);
        all += questionsOnPage(page);
        const QString text = bodyText(page);
        QCOMPARE(text.contains(QStringLiteral("本页第 %1–%2 题").arg(layout.parts.at(k).firstNumber).arg(layout.parts.at(k).lastNumber)),
                 layout.parts.size() > 1);
        number = layout.parts.at(k).lastNumber;
    }
    QCOMPARE(all, idRange(1, folder.scalar("select count(*) from question").toInt()));
    QCOMPARE(number, layout.numbers);
}

void ChapterPageTest::longChapterIsReadPartByPart()
{
    TestFolder folder(longChapter());
    ScriptedDialogs dialogs;
    PracticeWindow window;
    PracticeRoom room(window);
    window.plug(room);
    window.show();
    window.buildTree();
    window.openFirstChapter();
    PageView& page = window.page();
    QCOMPARE(questionsOnPage(page), idRange(1, 200));
    QCOMPARE(pagerNotes(page), QStringList(2, "本章共 392 题，分 3 页显示，本页第 1–200 题"));
    // The first part has nothing before it.
    QVERIFY(page.evaluate("document.querySelector('a.pageUp') === null").toBool());

    clickPartLink(window, "a.pageDown");
    QCOMPARE(questionsOnPage(page), idRange(201, 390));
    QCOMPARE(pagerNotes(page), QStringList(2, "本章共 392 题，分 3 页显示，本页第 201–390 题"));
    QCOMPARE(page.evaluate("document.getElementById('fan201').textContent").toString(), QStringLiteral("201. 单201"));
    // "显示答案" opens the answers of the part on show.
    QTest::mouseClick(window.findChild<PictureButton*>("showAnswers"), Qt::LeftButton);
    QTRY_COMPARE(page.evaluate("Array.from(document.querySelectorAll('.Answer')).filter(function(e){"
                               "return getComputedStyle(e).display!='none';}).length")
                     .toInt(),
                 190);
    // The case of 15 would not fit beside 190 questions: it goes whole to the next part.
    QVERIFY(!bodyText(page).contains("长病例"));

    // The link at the page's foot, as a candidate who has read the part clicks it.
    clickPartLink(window, ".pager:last-of-type a.pageDown");
    QCOMPARE(questionsOnPage(page), idRange(1001, 1015) + idRange(2001, 2003));
    const QString text = bodyText(page);
    QVERIFY(text.contains("391.长病例"));
    QVERIFY(text.contains("391.1. 病1"));
    QVERIFY(text.contains("391.15. 病15"));
    QVERIFY(text.contains("392.1. "));
    QVERIFY(page.evaluate("document.querySelector('a.pageDown') === null").toBool());

    clickPartLink(window, "a.pageUp");
    QCOMPARE(questionsOnPage(page), idRange(201, 390));
    // "重新答题" builds the part on show afresh; a click on the chapter in the tree opens
    // it at its first part.
    window.renderCurrentChapter();
    QCOMPARE(questionsOnPage(page), idRange(201, 390));
    QTreeWidget* tree = window.tree();
    const QRect chapterRow = tree->visualItemRect(tree->currentItem());
    const int built = window.pagesBuilt();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, chapterRow.center());
    QTRY_COMPARE(window.pagesBuilt(), built + 1);
    QCOMPARE(questionsOnPage(page), idRange(1, 200));
    QVERIFY(dialogs.shown.isEmpty());
}

void ChapterPageTest::groupOfAnUnknownTypeIsNamedTheRestShown_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("no such type") << QString();
    QTest::newRow("a code the program does not know") << "insert into qtype (id, code, title) values (12, '15', '新题型');\n";
    QTest::newRow("a code that is no number") << "insert into qtype (id, code, title) values (12, 'x', '坏题型');\n";
}

void ChapterPageTest::groupOfAnUnknownTypeIsNamedTheRestShown()
{
    QFETCH(QString, type);
    // The groups come by type: one drawn before the unknown one (type 12), one after it (13, none).
    TestFolder folder(chapterBank(type + group(1, 3, 3) + question(1, 1, "前面的题") + options(10, 1, 5) + group(2, 3, 12)
                                  + question(2, 2, "认不出的题") + group(3, 3, 13) + question(3, 3, "又一道认不出的题")));
    ScriptedDialogs dialogs;
    PracticeWindow window;
    window.show();
    window.buildTree();
    window.openFirstChapter();
    QCOMPARE(window.currentChapterId(), QStringLiteral("3"));
    QTRY_VERIFY(bodyText(window.page()).contains("前面的题"));
    const QString body = bodyText(window.page());
    QVERIFY2(body.contains("本章节第 2 组试题无法显示：题库中没有这组试题的题型（题型编号 12），其余试题照常显示。"), qPrintable(body));
    QVERIFY(body.contains("本章节第 3 组试题无法显示：题库中没有这组试题的题型（题型编号 13）"));
    QVERIFY(!body.contains("认不出的题"));
    QVERIFY(window.page().evaluate("!!document.getElementById('10')").toBool());
}

KAIVORA_TEST_MAIN(ChapterPageTest)
#include "test_chapter_page.moc"

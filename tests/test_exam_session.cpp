// A sitting of the mock exam on the real page view: the opening, the pages, answer
// capture, moving through the paper, the letter keys, grading and review.
#include "exam/answer_capture.h"
#include "exam/exam_keys.h"
#include "exam/exam_page.h"
#include "exam/exam_session.h"
#include "exam/paper_grading.h"
#include "platform/web_page_view.h"
#include "render/question_renderer.h"
#include "store/bank_version.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "store/sql.h"
#include "store/sql_script.h"
#include "store/study_record.h"
#include "support/exam_bank.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_draws.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDir>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <csignal>
#include <memory>

namespace {
using namespace fixture;

// Builds a bank script from types() and a three-node tree, 根 at the top, 节 under it and 章 under
// that, then appends the caller's rest; paperWithoutRows passes a bank with one group and one
// question and no case texts or matching groups.
QString chapter(const QString& rest)
{
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + rest;
}


// What the session asked of its window, in order.
class RecordingScreen : public ExamScreen {
public:
    // Only the calls that leave an entry here can be checked for order: the opening checks expect
    // notice, sheet, total, notice gone, and grading appends clock stopped and submitted after
    // those four.
    QStringList log;
    // Both start at -1, so a test that reads 0 knows a progress call really came and reported 0,
    // rather than none having come.
    int position = -1;
    int answered = -1;
    void showDrawingNotice() override { log << "notice"; }
    void hideDrawingNotice() override { log << "notice gone"; }
    // Logs the number of cells, not their names; examCounts(3, 3, 1, 1) gives "sheet 9": 3
    // singles, 3 multiples, 2 case sub-questions and 1 cell for the whole matching group.
    void showSheet(AnswerSheet& sheet) override { log << QStringLiteral("sheet %1").arg(sheet.cells().size()); }
    void showTotal(int rows) override { log << QStringLiteral("total %1").arg(rows); }
    // Progress is stored instead of logged, so the log keeps only the ordered events and a test
    // reads the latest position and answered count.
    void showProgress(int p, int a) override
    {
        position = p;
        answered = a;
    }
    void showUnits(const QString& shown) override { units = shown; }
    QString units;
    // Returns whatever showAdmissionNumber last stored, starting empty.
    QString admissionNumber() const override { return number; }
    void showAdmissionNumber(const QString& shown) override { number = shown; }
    QString number;
    void stopClock() override { log << "clock stopped"; }
    void showSubmitted() override { log << "submitted"; }
    void focusNext() override { log << "focus next"; }
    void showFlagged(bool) override {}
    // showExamLength and showMinutes both overwrite the same field that minutesLeft reads back, so
    // the session sees its own last value; it starts at 90.
    void showExamLength(int length) override { minutes = length; }
    int minutesLeft() const override { return minutes; }
    void showMinutes(int shown) override { minutes = shown; }
    // Always false, so the session never finds its window gone while these tests run.
    bool gone() const override { return false; }
    int minutes = 90;
};

// One exam: its own bank, window, page, keys and session.
struct Sitting {
    // Members are built in declaration order: dialogs, folder, bank, window, page, keys, then
    // session. The page needs the window already built. The keys lambda captures this and reaches
    // session, which does not exist yet, but the lambda only runs on a key release, after
    // construction.
    explicit Sitting(const QString& sql)
        : folder(sql)
        , bank(QStringLiteral("ExamWindow"))
        , page(&window)
        , keys(&window, [this](int key) { session.keyReleased(key); })
        , session(bank, page, screen, keys)
    {
    }
    // The scripted draws live only for this start call; the default empty list is passed when a
    // test does not care what is drawn, and matchingCaptureAndReturn passes {1} and then finds
    // group 6 on tid 1.
    void open(const QList<int>& k = {})
    {
        ScriptedDraws draws(k);
        session.start(draws);
    }
    // Reads one column of the sj row with that tid as text, through the folder's single-value
    // query.
    QString sj(const QString& column, const QString& tid) { return folder.scalar("select " + column + " from sj where tid='" + tid + "'"); }
    // Runs a script that may hold several semicolon-separated statements, as the grading test's
    // answer updates do.
    void run(const QString& statements) { sql::runScript(folder.db(), statements); }
    QString lx(int question) { return folder.scalar(QStringLiteral("select lx from question where id=%1").arg(question)); }
    // Clicks the element through the page's own script, so a checkbox or radio is toggled as a
    // candidate's click would toggle it; a second click on the same checkbox unticks it.
    void click(const QString& id) { page.runScript("document.getElementById('" + id + "').click()"); }
    // Sets a select's value directly; "daan" is the placeholder option that matchingItem puts
    // first and selects.
    void choose(const QString& id, const QString& value) { page.writeProperty(id, "value", value); }
    // Returns one value per id, in the order of the ids.
    QVariantList read(const QStringList& ids, const QString& property) { return page.readProperty(ids, property); }
    // Reads the colour from the session's answer sheet model, not from any widget.
    QColor colour(const QString& cell) { return session.sheet().cell(cell)->colour; }
    QString bodyText() { return page.evaluate("document.body.innerText").toString(); }

    // Declared first so the scripted dialogs exist before anything else is built and are destroyed
    // last.
    ScriptedDialogs dialogs;
    TestFolder folder;
    BankConnection bank;
    QWidget window;
    WebPageView page;
    RecordingScreen screen;
    ExamKeys keys;
    ExamSession session;
};

// Each option gives three fragments, "<br>", the input line and "<br>", so count 5 gives 15
// entries. Ids run from firstId upwards and letters from A; for firstId 101 and k 2 the input has
// id 103, value C and text C:选项3. In these banks question q has firstId 10*(q-1)+101, e.g.
// question 5 gives 141.
QStringList expectedOptions(const QString& type, int firstId, int question, int count, const QStringList& contents = {})
{
    QStringList out;
    for (int k = 0; k < count; ++k) {
        const QChar code('A' + k);
        out << "<br>"
            << QStringLiteral(" <input type=\"%1\" id=\"%2\"  name=\"%3\" value=\"%4\">%4:%5<br>")
                   .arg(type).arg(firstId + k).arg(question).arg(code).arg(contents.isEmpty() ? QStringLiteral("选项%1").arg(k + 1) : contents.at(k))
            << "<br>";
    }
    return out;
}

// One select per matching item: itemnum is the shown number, id becomes the element id, the
// placeholder "daan" comes first and is selected, then the given options, the item's content and
// the ending.
QString matchingItem(int id, int itemnum, const QString& options, const QString& content, const QString& ending)
{
    return QStringLiteral("%1.  <select name=\"cars\" id=\"%2\"> <option value=\"daan\" selected>答案 %3</select>%4<br>%5")
        .arg(itemnum).arg(id).arg(options, content, ending);
}

// The letters offered for a matching row whose xx is '4'; a row with xx '20' gets letterList(15)
// instead.
const QString kFourChoices = "<option value=\"A\">A <option value=\"B\">B <option value=\"C\">C <option value=\"D\">D ";
}

// Each slot builds its own Sitting with a fresh folder, page and keys, so no database or page
// state carries from one test to the next.
class ExamSessionTest : public QObject {
    Q_OBJECT
private slots:
    void openingDrawsAndShowsTheFirstQuestion();
    void paperThatStartsWithACase();
    // Supplies the rows that QtTest runs paperDescribedAsDrawn with, one run per newRow.
    void paperDescribedAsDrawn_data();
    void paperDescribedAsDrawn();
    void paperWithoutRows();
    void pageFragments_data();
    void pageFragments();
    void storedAnswersTickedAgain();
    void importedPictureOnTheExamPage();
    void matchingCaptureAndReturn();
    void untickingKeepsTheAnswerAndGreysTheCell();
    void deadPageWritesNothing();
    void endsOfThePaperAndProgress();
    // Supplies the right/count pairs and the expected text that rates checks one by one.
    void rates_data();
    void rates();
    void gradingResultAndReview();
    void unrecordedGradingStillShowsTheResult();
};

void ExamSessionTest::openingDrawsAndShowsTheFirstQuestion()
{
    // The counts ask for 3 singles, 3 multiples, 1 case and 1 matching group, the same numbers the
    // description dialog then reports.
    Sitting s(examBank(examCounts(3, 3, 1, 1)));
    s.open();
    // Exactly two dialogs come up: the paper description first, then the hint for the first
    // question's type.
    QCOMPARE(s.dialogs.shown.size(), 2);
    QCOMPARE(s.dialogs.shown.at(0).text, QStringLiteral("本试卷共 4 部分：\n第一部分 单项选择题，3 题\n第二部分 多项选择题，3 题\n"
                                                       "第三部分 案例分析题，2 题\n第四部分 配伍选择题，1 组 3 题"));
    QCOMPARE(s.dialogs.shown.at(0).caption, QStringLiteral("试卷描述"));
    QCOMPARE(s.dialogs.shown.at(1).text, QStringLiteral("单选题：每个题有一个正确答案，请选择一个正确答案"));
    QCOMPARE(s.dialogs.shown.at(1).caption, QStringLiteral("提示"));
    // The drawing notice is up while the paper is drawn and goes only after the sheet and total
    // are shown.
    QCOMPARE(s.screen.log, (QStringList{"notice", "sheet 9", "total 9", "notice gone"}));
    // The case takes two tids, 7.1 and 7.2, and the matching group a single tid 8; tgid is the
    // question each row was drawn from.
    QCOMPARE(s.folder.scalar("select group_concat(tid || ':' || tgid, ' ') from (select * from sj order by id)"),
             QStringLiteral("1:1 2:2 3:3 4:5 5:6 6:7 7.1:9 7.2:10 8:6"));
    QCOMPARE(s.session.currentTid(), QStringLiteral("1"));
    // Only the first cell is marked current; cells not yet visited keep the button face colour.
    QCOMPARE(s.colour("a1"), SheetColour::current());
    QCOMPARE(s.colour("a2"), SheetColour::buttonFace());
    // A question with a picture gets the picture fragment before its numbered text, then its five
    // radio options.
    const QStringList expected = QStringList{"&nbsp<br><p> 如图所示：<img src=\"./pic/x.png\"> </p> <br>", "<br>1.单一<br>"}
                                 + expectedOptions("radio", 101, 1, 5);
    QCOMPARE(s.page.fragmentLog(), expected);
    QCOMPARE(s.read({"101", "105"}, "type"), (QVariantList{"radio", "radio"}));
    QVERIFY(s.keys.installed());
    QCOMPARE(ExamKeys::installCount(), 1);

    // Message boxes activate the window again: nothing is drawn a second time.
    s.run("update sj set tjda='A' where tid='1'");
    // A second start without draws must neither redraw nor reinstall the keys: the dialog count
    // stays 2, tid 1 keeps its stored 'A' and the install count stays 1.
    s.session.start();
    QCOMPARE(s.dialogs.shown.size(), 2);
    QCOMPARE(s.sj("tjda", "1"), QStringLiteral("A"));
    QCOMPARE(ExamKeys::installCount(), 1);
}

void ExamSessionTest::paperThatStartsWithACase()
{
    // A paper of one case and nothing else, so the very first question is a case sub-question.
    Sitting s(examBank(examCounts(0, 0, 1, 0)));
    s.open();
    QCOMPARE(s.dialogs.shown.last().text, QStringLiteral("案例分析题：请选择正确答案"));
    // The first tid is the sub-question 1.1 and its cell a1f1, not a1.
    QCOMPARE(s.session.currentTid(), QStringLiteral("1.1"));
    QCOMPARE(s.colour("a1f1"), SheetColour::current());
    // The case text comes first with the case number only, then the sub-question numbered 1.1.
    QCOMPARE(s.page.fragmentLog().mid(0, 2), (QStringList{"1.案例零<br>", "<br>1.1.零一<br>"}));
    // Index 3 is the first option's input, after the "<br>" that opens it; case options are
    // checkboxes named after question 8.
    QCOMPARE(s.page.fragmentLog().at(3), QStringLiteral(" <input type=\"checkbox\" id=\"171\"  name=\"8\" value=\"A\">A:选项1<br>"));
}

void ExamSessionTest::paperDescribedAsDrawn_data()
{
    // moved lists readtext ids put under the second unit, description is the expected dialog text
    // and units the expected unit names joined by 、.
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("units");
    QTest::newRow("four parts, one unit") << examCounts(3, 3, 1, 1) << "" << "本试卷共 4 部分：\n第一部分 单项选择题，3 题\n第二部分 多项选择题，3 题\n"
                                                                      "第三部分 案例分析题，2 题\n第四部分 配伍选择题，1 组 3 题" << "根";
    QTest::newRow("singles and matching, two units") << examCounts(2, 0, 0, 1) << "1" << "本试卷共 2 部分：\n第一部分 单项选择题，2 题\n第二部分 配伍选择题，1 组 3 题"
                                                     << "根、基础知识";
    QTest::newRow("matching alone, from the other unit") << examCounts(0, 0, 0, 1) << "5, 6" << "本试卷共 1 部分：\n第一部分 配伍选择题，1 组 1 题"
                                                         << "基础知识";
}

// Checks the description dialog and the units shown for each paper drawn from a two-unit bank.
void ExamSessionTest::paperDescribedAsDrawn()
{
    QFETCH(QString, counts);
    QFETCH(QString, moved);
    QFETCH(QString, description);
    QFETCH(QString, units);
    Sitting s(examBank(counts));
    // A second unit, with a chapter under a section, that takes the group moved.
    s.run(fixture::node(7, "基础知识", 0, 7) + fixture::node(8, "节二", 7, 8) + fixture::node(9, "章二", 8, 9));
    // The update is skipped when nothing moves, since "in ()" would not be a valid list.
    if (!moved.isEmpty())
        s.run("update readtext set treeid=9 where id in (" + moved + ");");
    s.open();
    QCOMPARE(s.dialogs.shown.first().text, description);
    QCOMPARE(s.dialogs.shown.first().caption, QStringLiteral("试卷描述"));
    QCOMPARE(s.screen.units, units);
}

void ExamSessionTest::paperWithoutRows()
{
    // No case texts and no matching groups in the bank.
    Sitting s(chapter(group(1, 3, 3) + question(1, 1, "单一") + examCounts(0, 0, 2, 1)));
    // The counts ask for cases and matching groups the bank does not hold, so the opening reports
    // that no paper was drawn.
    s.open();
    // Only that one dialog comes up; no first-question hint follows.
    QCOMPARE(s.dialogs.shown.size(), 1);
    QVERIFY(s.dialogs.shown.last().text.contains("没有抽出试卷"));
    // The sheet is still built with 1 cell, while the total is 0 rows.
    QCOMPARE(s.screen.log, (QStringList{"notice", "sheet 1", "total 0", "notice gone"}));
    // Moving and submitting on an empty paper must still run: the page ends up holding the result
    // table alone, whose last row gives 0 everywhere and 0%.
    s.session.nextQuestion();
    s.session.submitPaper();
    QCOMPARE(s.page.fragmentLog().size(), 1);
    QVERIFY(s.page.fragmentLog().first().endsWith("<tr align=\"center\"><td>合  计</td> <td>0</td> <td>0</td><td>0</td><td>0</td><td>0%</td> </tr> </table>"));
}

void ExamSessionTest::pageFragments_data()
{
    // row is a values tuple for sj in the column order (tid, lx, alt, tg, tgid, da, tp, xx, tjda),
    // used by pageFragments' insert.
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("expected");
    // The data column is typed int, so the form enum is stored as an int here and cast back in
    // pageFragments.
    const auto F = [](ExamPage::Form f) { return int(f); };
    // A tp of blanks yields no picture fragment, only the stem and the options.
    QTest::newRow("single, picture of blanks, next") << "('4', 'a1', '', '单二', 2, 'B', '   ', '', '')" << F(ExamPage::Form::Step)
                                                     << QStringList{"<br>4.单二<br>"} + expectedOptions("radio", 111, 2, 5);
    QTest::newRow("multiple on a jump") << "('5', 'a2', '', '多一', 5, 'AC', '', '', '')" << F(ExamPage::Form::Jump)
                                        << QStringList{"<br>5.多一<br>"} + expectedOptions("checkbox", 141, 5, 5);
    QTest::newRow("single with picture on a jump") << "('1', 'a1', '', '单一', 1, 'A', 'pic/x.png', '', '')" << F(ExamPage::Form::Jump)
                                                   << QStringList{"&nbsp<br><p> 如图所示：<img src=\"./pic/x.png\"> </p> <br>", "<br>1.单一<br>"}
                                                          + expectedOptions("radio", 101, 1, 5);
    QTest::newRow("case sub-question") << "('31.2', 'a3', '案例甲。血压', '甲二', 10, 'C', '', '', '')" << F(ExamPage::Form::Step)
                                       << QStringList{"31.案例甲。血压<br>", "<br>31.2.甲二<br>"} + expectedOptions("checkbox", 191, 10, 5);
    // xx '4' gives four letter choices per item, and the Step form ends each item with "<br>
    // <br>".
    QTest::newRow("matching, next") << "('8', 'a4', '配伍乙', '', 6, '', '', '4', '')" << F(ExamPage::Form::Step)
                                    << QStringList{"8.配伍乙<br> <br>", matchingItem(13, 1, kFourChoices, "乙一", "<br> <br>"),
                                                   matchingItem(14, 2, kFourChoices, "乙二", "<br> <br>"), matchingItem(15, 3, kFourChoices, "乙三", "<br> <br>")};
    // xx '20' is offered only up to letterList(15), and the First form ends the item with a single
    // "<br>".
    QTest::newRow("matching, first page") << "('1', 'a4', '配伍零', '', 5, '', '', '20', '')" << F(ExamPage::Form::First)
                                          << QStringList{"1.配伍零<br> <br>",
                                                         matchingItem(12, 1, questionhtml::QuestionRenderer::letterList(15), "零项", "<br>")};
    // Review of a matching group: xx '1' offers only A, then the correct answer line from da
    // follows; no explanation fragment is added here.
    QTest::newRow("matching review") << "('8', 'a4', '配伍零', '', 5, '', '', '1', 'A')" << F(ExamPage::Form::Review)
                                     << QStringList{"8.配伍零<br> <br>", matchingItem(12, 1, "<option value=\"A\">A ", "零项", "<br>"),
                                                    "<body> <b>正确答案：A</b> </body><br> <br>"};
    // A stem from a shared file can neither hide the page nor act on it.
    QTest::newRow("stem with a style and a handler") << "('4', 'a1', '', '<style>body{display:none}</style><img src=x onerror=\"alert(1)\">单二<b>粗', 2, 'B', '', '', '')"
                                                     << F(ExamPage::Form::Step) << QStringList{"<br>4.单二<b>粗</b><br>"} + expectedOptions("radio", 111, 2, 5);
    // A bare less-than in a case text is shown as text, escaped to &lt;, and does not open a tag.
    QTest::newRow("case text with a plain less-than") << "('31.2', 'a3', '血药浓度Css<MEC', '甲二', 10, 'C', '', '', '')" << F(ExamPage::Form::Step)
                                                       << QStringList{"31.血药浓度Css&lt;MEC<br>", "<br>31.2.甲二<br>"} + expectedOptions("checkbox", 191, 10, 5);
    // Review of a single adds the correct answer from da and an explanation fragment for question
    // 2.
    QTest::newRow("single review") << "('2', 'a1', '', '单二', 2, 'B', '', '', 'C')" << F(ExamPage::Form::Review)
                                   << QStringList{"<br>2.单二<br>"} + expectedOptions("radio", 111, 2, 5)
                                          + QStringList{"<body> <b>正确答案：B</b> </body><br> <br>", "<div class=\"Answer\">解析：解析2</div><br>"};
}

void ExamSessionTest::pageFragments()
{
    QFETCH(QString, row);
    QFETCH(int, form);
    QFETCH(QStringList, expected);
    // The bank holds no drawn paper, so the inserted row is the only sj row and the page renders
    // it alone.
    Sitting s(examBank(examCounts(0, 0, 0, 0)) + "insert into sj (tid, lx, alt, tg, tgid, da, tp, xx, tjda) values " + row + ";");
    const auto rows = sql::select(s.folder.db(), "select * from sj");
    // Renders through ExamPage directly, without a session, so only that page's fragments are
    // logged.
    ExamPage(s.folder.db(), s.page).render(rows.first(), ExamPage::Form(form));
    QCOMPARE(s.page.fragmentLog(), expected);
    // The letter list is capped: asking for 20 gives the same list as 15, and the last option is
    // O.
    QCOMPARE(questionhtml::QuestionRenderer::letterList(20), questionhtml::QuestionRenderer::letterList(15));
    QVERIFY(questionhtml::QuestionRenderer::letterList(15).endsWith("<option value=\"O\">O "));
}

void ExamSessionTest::storedAnswersTickedAgain()
{
    // Two multiples, one with a stored AC and one empty, and a matching row whose items carry A,
    // nothing and C.
    Sitting s(examBank(examCounts(0, 0, 0, 0))
              + "insert into sj (tid, lx, tg, tgid, tjda) values ('1', 'a2', '多一', 5, 'AC'), ('2', 'a2', '多二', 6, '');"
              + "insert into sj (tid, lx, alt, tgid, xx, tjda) values ('3', 'a4', '配伍乙', 6, '4', 'CA');"
              + "update question set lx='A' where id=13; update question set lx='' where id=14; update question set lx='C' where id=15;");
    const auto rows = sql::select(s.folder.db(), "select * from sj order by id");
    ExamPage(s.folder.db(), s.page).render(rows.at(0), ExamPage::Form::Step);
    // Stored letters tick the matching checkboxes again: AC ticks 141 and 143.
    QCOMPARE(s.read({"141", "142", "143", "144", "145"}, "checked"), (QVariantList{true, false, true, false, false}));
    ExamPage(s.folder.db(), s.page).render(rows.at(1), ExamPage::Form::Step);
    // An empty stored answer leaves every box unticked.
    QCOMPARE(s.read({"151", "152", "153", "154", "155"}, "checked"), (QVariantList{false, false, false, false, false}));
    ExamPage(s.folder.db(), s.page).render(rows.at(2), ExamPage::Form::Jump);
    // Each matching item shows its own stored letter; item 14 with an empty value stays on the
    // placeholder "daan".
    QCOMPARE(s.read({"13", "14", "15"}, "value"), (QVariantList{"A", "daan", "C"}));
}

// A picture a candidate imported lives in the data folder of an installed program; the
// exam page shows it as the chapter page does.
void ExamSessionTest::importedPictureOnTheExamPage()
{
    Sitting s(examBank(examCounts(0, 0, 0, 0)) + "insert into sj (tid, lx, tg, tgid, tjda, tp) values ('1', 'a1', '单一', 1, '', 'pic/自编.png');");
    // The temporary data folder is removed when the test ends, together with the copied picture.
    QTemporaryDir data;
    DataFolder::use(data.path());
    QVERIFY(QDir().mkpath(data.filePath("pic")));
    // The bank row names pic/自编.png, so the program's picture is copied under that name into the
    // data folder.
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", data.filePath("pic/自编.png")));
    ExamPage(s.folder.db(), s.page).render(sql::select(s.folder.db(), "select * from sj").first(), ExamPage::Form::Step);
    // A picture counts as shown only when it has loaded with a width above 0, meaning the page
    // found the file in the data folder.
    QTRY_COMPARE(s.page.evaluate("document.images.length > 0 && document.images[0].naturalWidth > 0").toBool(), true);
}

void ExamSessionTest::matchingCaptureAndReturn()
{
    Sitting s(examBank(examCounts(0, 0, 0, 1)));
    // Only one matching group is asked for; the scripted draw {1} puts question group 6 on tid 1.
    s.open({1});
    QCOMPARE(s.sj("tgid", "1"), QStringLiteral("6"));
    s.choose("13", "A");
    s.choose("15", "C");
    // Capture reads the selects, writes the answer into sj and each item's letter into
    // question.lx, and returns the answer with the cell colour.
    const AnswerCapture::Result captured = AnswerCapture(s.folder.db(), s.page).capture("1");
    QCOMPARE(captured.answer, QStringLiteral("CA"));
    QCOMPARE(captured.colour, SheetColour::answered());
    QCOMPARE(s.sj("tjda", "1"), QStringLiteral("CA"));
    // Item 14 was left on the placeholder, so its lx is stored empty.
    QCOMPARE((QStringList{s.lx(13), s.lx(14), s.lx(15)}), (QStringList{"A", "", "C"}));
    // Next on the only question captures again and shows the group with its choices.
    s.session.nextQuestion();
    QCOMPARE(s.read({"13", "14", "15"}, "value"), (QVariantList{"A", "daan", "C"}));
    QCOMPARE(s.colour("a1"), SheetColour::current());
    // Every item back at the placeholder stores the empty answer and greys the cell.
    s.choose("13", "daan");
    s.choose("15", "daan");
    // With every item back on the placeholder the answer is stored empty and the cell turns the
    // visited colour.
    QCOMPARE(AnswerCapture(s.folder.db(), s.page).capture("1").colour, SheetColour::visited());
    QCOMPARE(s.sj("tjda", "1"), QString());
    // Capture also clears the per-item letter it wrote before.
    QCOMPARE(s.lx(13), QString());
}

void ExamSessionTest::untickingKeepsTheAnswerAndGreysTheCell()
{
    Sitting s(examBank(examCounts(0, 3, 0, 0)));
    s.open();
    // Ticks option B of the first multiple.
    s.click("132");
    s.session.nextQuestion();
    QCOMPARE(s.sj("tjda", "1"), QStringLiteral("B"));
    QCOMPARE(s.colour("a1"), SheetColour::answered());
    s.session.previousQuestion();
    QCOMPARE(s.read({"132"}, "checked"), QVariantList{true});
    // A second click unticks it, leaving nothing ticked on the page.
    s.click("132");
    s.session.nextQuestion();
    // The stored answer survives the untick; only the cell colour records that nothing is ticked
    // now.
    QCOMPARE(s.sj("tjda", "1"), QStringLiteral("B"));
    QCOMPARE(s.colour("a1"), SheetColour::visited());
    s.session.previousQuestion();
    // Going back renders from the stored B, so 132 is ticked again.
    QCOMPARE(s.read({"131", "132"}, "checked"), (QVariantList{false, true}));
}

void ExamSessionTest::deadPageWritesNothing()
{
    Sitting s(examBank(examCounts(0, 0, 0, 1)));
    s.open({1});
    s.choose("13", "A");
    bool died = false;
    // The render process dies asynchronously, so the test waits for the signal before acting.
    connect(&s.page, &PageView::renderProcessDied, [&] { died = true; });
    ::kill(static_cast<pid_t>(static_cast<QWebEngineView*>(s.page.widget())->page()->renderProcessPid()), SIGKILL);
    // Once the page is dead, capture must not write anything guessed from it.
    QTRY_VERIFY(died);
    // Moving on throws PageError; the A chosen before the kill is not stored.
    QVERIFY_THROWS_EXCEPTION(PageError, s.session.nextQuestion());
    QCOMPARE(s.sj("tjda", "1"), QString());
    // Item 13 keeps the lx the bank gave it, a4, not the captured letter.
    QCOMPARE(s.lx(13), QStringLiteral("a4"));
    // Submitting throws too and still leaves the item as it was.
    QVERIFY_THROWS_EXCEPTION(PageError, s.session.submitPaper());
    QCOMPARE(s.lx(13), QStringLiteral("a4"));
}

void ExamSessionTest::endsOfThePaperAndProgress()
{
    // Four singles asked for, three in the bank: cell 4 has no row.
    Sitting s(examBank(examCounts(4, 0, 0, 0)));
    // Four singles asked for and three in the bank, so cell 4 has no row behind it.
    s.open();
    const int opening = s.dialogs.shown.size();
    // Previous on the first question stays on tid 1 and, as the dialog count checked later shows,
    // says nothing.
    s.session.previousQuestion();
    QCOMPARE(s.session.currentTid(), QStringLiteral("1"));
    QCOMPARE(s.page.fragmentLog().at(1), QStringLiteral("<br>1.单一<br>"));
    // Nothing answered yet: the count says so.
    QCOMPARE(s.screen.answered, 0);
    QCOMPARE(s.screen.position, 0);
    // Ticks A on question 1 (101) and B on question 2 (112), moving on after each.
    for (const QString& id : {"101", "112"}) {
        s.click(id);
        s.session.nextQuestion();
    }
    // Ticks C on question 3.
    s.click("123");
    s.session.nextQuestion();
    QCOMPARE(s.session.currentTid(), QStringLiteral("3"));
    QCOMPARE(s.screen.position, 3);
    QCOMPARE(s.screen.answered, 3);
    // All three answered: next on the last and a cell both show 3.
    s.session.nextQuestion();
    QCOMPARE(s.session.currentTid(), QStringLiteral("3"));
    QCOMPARE(s.screen.position, 3);
    QCOMPARE(s.screen.answered, 3);
    QCOMPARE(s.read({"123"}, "checked"), QVariantList{true});
    QCOMPARE(s.dialogs.texts().size(), opening);
    const QStringList page3 = s.page.fragmentLog();
    // Cell 4 has no row, so opening it says the paper has ended and leaves the page, the current
    // cell and the counts as they were.
    s.session.openCell("4");
    QCOMPARE(s.screen.answered, 3);
    QCOMPARE(s.dialogs.texts().mid(opening), QStringList{"已经到最后了，没题了~！"});
    QCOMPARE(s.session.currentTid(), QStringLiteral("3"));
    QCOMPARE(s.colour("a3"), SheetColour::current());
    QCOMPARE(s.colour("a4"), SheetColour::buttonFace());
    QCOMPARE(s.page.fragmentLog(), page3);
}

void ExamSessionTest::rates_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("rate");
    // Percentages are rounded to whole numbers: 2 of 3 is 66.7 and reads "67", 1 of 3 reads "33".
    QTest::newRow("2 of 3") << 2 << 3 << "67";
    QTest::newRow("1 of 3") << 1 << 3 << "33";
    QTest::newRow("5 of 6") << 5 << 6 << "83";
    QTest::newRow("3 of 3") << 3 << 3 << "100";
    QTest::newRow("0 of 4") << 0 << 4 << "0";
    QTest::newRow("29 of 100") << 29 << 100 << "29";
    // A count of zero gives "0" rather than a division.
    QTest::newRow("nothing graded") << 0 << 0 << "0";
}

void ExamSessionTest::rates()
{
    QFETCH(int, right);
    QFETCH(int, count);
    QFETCH(QString, rate);
    QCOMPARE(PaperGrading::rate(right, count), rate);
}

void ExamSessionTest::gradingResultAndReview()
{
    Sitting s(examBank(examCounts(3, 3, 1, 1)));
    s.open();
    // 1 right, 2 wrong, 3 unanswered; 4 right, 5 in the wrong order, 6 right; 7.1 right, 7.2 wrong;
    // the matching group never visited.
    s.run("update sj set tjda='A' where tid='1'; update sj set tjda='C' where tid='2';"
                  "update sj set tjda='AC' where tid='4'; update sj set tjda='DB' where tid='5'; update sj set tjda='ACE' where tid='6';"
                  "update sj set tjda='AB' where tid='7.1'; update sj set tjda='D' where tid='7.2';");
    // Two units are left unanswered: the candidate confirms.
    s.dialogs.answers << Dialogs::Answer::Yes;
    // Two units are unanswered, 3 and the never-visited matching group 8, so submitting asks for
    // the Yes queued just above.
    s.session.submitPaper();
    // The question names the open units; after the result, the wrong questions are offered
    // to the wrong-question bank, here declined.
    QCOMPARE(s.dialogs.texts().mid(s.dialogs.texts().size() - 2),
             (QStringList{"还有 2 题未答（第 3、8 题），确定交卷吗？", "您是否把这次的错题放到错题题库中？"}));
    // Declining the offer leaves no question marked in ct.
    QCOMPARE(s.folder.scalar("select count(*) from question where ct='1'"), QString("0"));
    // After the four opening entries, grading stops the clock and then marks the paper submitted.
    QCOMPARE(s.screen.log.mid(4), (QStringList{"clock stopped", "submitted"}));
    // Grading removes the letter keys.
    QVERIFY(!s.keys.installed());
    QVERIFY(s.session.submitted());
    // Seven of the nine units answered.
    QCOMPARE(s.screen.position, 7);
    QCOMPARE(s.screen.answered, 7);
    QStringList colours;
    for (const QString& cell : {"a1", "a2", "a3", "a4", "a5", "a6", "a7f1", "a7f2", "a8"})
        colours << (s.colour(cell) == SheetColour::answered() ? "blue" : s.colour(cell) == SheetColour::current() ? "red"
                    : s.colour(cell) == SheetColour::buttonFace()                                              ? "未答"
                                                                                                                : "other");
    // After grading the colours tell right from wrong: 1, 4, 6 and 7.1 are right, 2, 5 and 7.2
    // wrong, 3 and 8 unanswered.
    QCOMPARE(colours, (QStringList{"blue", "red", "未答", "blue", "red", "blue", "blue", "red", "未答"}));
    // The matching group counts as 3 questions, so the total is 3+3+2+3 = 11; 4 right of 11 is
    // 36.4 and shows 36%.
    const QString table = "<br><br>  <table border=\"0\" align=\"center\"><tr> <th>批 阅 试 卷 结 果</th> </tr> </table>"
                          "<br><br>  <table border=\"1\" align=\"center\"><tr> <th>题  型</th> <th>试 题 数</th>  <th> 答  对 </th>  "
                          "<th> 总  分 </th>  <th> 得  分 </th>  <th>正 确 率</th> </tr> "
                          "<tr align=\"center\"><td>单项选择题</td> <td>3</td> <td>1</td><td>3</td><td>1</td><td>33%</td> </tr> "
                          "<tr align=\"center\"><td>多项选择题</td> <td>3</td> <td>2</td><td>3</td><td>2</td><td>67%</td> </tr> "
                          "<tr align=\"center\"><td>案例分析题</td> <td>2</td> <td>1</td><td>2</td><td>1</td><td>50%</td> </tr> "
                          "<tr align=\"center\"><td>配伍选择题</td> <td>3</td> <td>0</td><td>3</td><td>0</td><td>0%</td> </tr> "
                          "<tr align=\"center\"><td>合  计</td> <td>11</td> <td>4</td><td>11</td><td>4</td><td>36%</td> </tr> </table>";
    // The result table is the only fragment left on the page.
    QCOMPARE(s.page.fragmentLog(), QStringList{table});
    QVERIFY(s.bodyText().contains("批 阅 试 卷 结 果"));
    // The sitting is in the study record with the table's figures.
    QCOMPARE(s.folder.scalar("select group_concat(kind || ' ' || minutes || ' ' || correct || '/' || units) from jilu"), QString("exam 0 4/11"));
    // One jilu_tx row per type, in table order, with the same right and unit counts as the table.
    QCOMPARE(s.folder.scalar("select group_concat(type || ' ' || correct || '/' || units, '; ') from (select * from jilu_tx order by seq)"),
             QString("单项选择题 1/3; 多项选择题 2/3; 案例分析题 1/2; 配伍选择题 0/3"));
    // Every question answered wrong, each item of the matching group too, is due in the daily review.
    QCOMPARE(s.folder.scalar("select group_concat(qid) from (select qid from fuxi where queued = 1 order by qid)"), QString("2,3,6,10,13,14,15"));
    // Every queued review is due now, none later.
    QCOMPARE(s.folder.scalar("select count(*) from fuxi where due > strftime('%s', 'now')"), QString("0"));

    const int before = s.dialogs.shown.size();
    // A second submit is refused with a dialog and writes no second jilu row.
    s.session.submitPaper();
    QCOMPARE(s.folder.scalar("select count(*) from jilu"), QString("1"));
    s.session.previousQuestion();
    s.session.nextQuestion();
    QCOMPARE(s.dialogs.texts().mid(before), (QStringList{"您已经交卷，不能重复交卷！", "您已经交卷，不能进行\"上一题\"的操作！",
                                                        "您已经交卷，不能进行\"下一题\"的操作！"}));
    // The refused moves leave the result table in place.
    QCOMPARE(s.page.fragmentLog(), QStringList{table});
    // A cell now shows the question with the candidate's ticks and the correct answer.
    s.session.openCell("5");
    QCOMPARE(s.page.fragmentLog().mid(s.page.fragmentLog().size() - 2),
             (QStringList{"<body> <b>正确答案：BD</b> </body><br> <br>", "<div class=\"Answer\">解析：解析6</div><br>"}));
    QCOMPARE(s.read({"151", "152", "153", "154"}, "checked"), (QVariantList{false, true, false, true}));
    QCOMPARE(s.colour("a5"), SheetColour::current());
    s.session.openCell("8");
    // The matching group's review shows one correct-answer line per item, three in all.
    QCOMPARE(s.page.fragmentLog().filter("正确答案").size(), 3);
    QVERIFY(s.bodyText().contains("正确答案：C"));
    // Grading a matching group item by item: one wrong item paints the group red.
    s.run("update question set lx=answer where readtextid=6; update question set lx='A' where id=15;");
    AnswerSheet sheet = AnswerSheet::build({0, 0, 0, 8}, {});
    // Grades this fresh sheet; result[3] is the fourth type, the matching one.
    const PaperGrading::Result result = PaperGrading(s.folder.db()).grade(sheet);
    QCOMPARE(result[3].right, 2);
    QCOMPARE(result[3].wrong, 1);
    // One wrong item paints the whole group cell with the current colour, the one wrong answers
    // get.
    QCOMPARE(sheet.cell("a8")->colour, SheetColour::current());
}

void ExamSessionTest::unrecordedGradingStillShowsTheResult()
{
    Sitting s(examBank(examCounts(3, 0, 0, 0)));
    // The bank's schema is brought up to date before the trigger on jilu_tx is created.
    BankVersion::bringUpToDate(s.folder.db());
    // Every insert into jilu_tx now aborts with "disk full", so recording the result fails.
    s.folder.exec("create trigger refuse before insert on jilu_tx begin select raise(abort, 'disk full'); end");
    s.open();
    s.run("update sj set tjda='A' where tid='1';");
    s.dialogs.answers << Dialogs::Answer::Yes;
    try {
        // Submitting must report the failed record as a KaivoraError.
        s.session.submitPaper();
        QFAIL("the failed record was not reported");
    } catch (const KaivoraError& e) {
        // The message starts with the fixed prefix and carries the database's own reason.
        QVERIFY(e.text().startsWith("本次成绩未能记入学习记录：") && e.text().contains("disk full"));
    }
    // The paper still counts as submitted and the result table is shown, with 1 of 3 right, 33%.
    QVERIFY(s.session.submitted());
    QVERIFY(s.page.fragmentLog().last().endsWith("<td>合  计</td> <td>3</td> <td>1</td><td>3</td><td>1</td><td>33%</td> </tr> </table>"));
    QVERIFY(s.bodyText().contains("批 阅 试 卷 结 果"));
    // Nothing of the record is left half written.
    QCOMPARE(s.folder.scalar("select count(*) from jilu"), QString("0"));
}

// ExamSessionTest is declared with Q_OBJECT in this source file, so its generated moc file is
// included at the end.
KAIVORA_TEST_MAIN(ExamSessionTest)
#include "test_exam_session.moc"

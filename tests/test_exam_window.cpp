// The exam in its window: the real buttons, answer-sheet cells, letter keys and clicks in the page.
#include "app/practice_window.h"
#include "exam/answer_sheet_panel.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "platform/page_view.h"
#include "store/exam_resume.h"
#include "store/sql.h"
#include "support/exam_bank.h"
#include "support/message_boxes.h"
#include "support/page_click.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <memory>

namespace {
using namespace fixture;

struct OpenExam {
    explicit OpenExam(const QString& sql)
        : folder(sql)
    {
        exam = std::make_unique<ExamWindow>(practice, &practice);
        exam->show();
        settle();
    }
    void settle()
    {
        QTRY_VERIFY(session().drawn() && !exam->page().fragmentLog().isEmpty());
        // The drawing notice came and went; the exam window is the active one again.
        QVERIFY(QTest::qWaitForWindowActive(exam.get()));
    }
    // Closed by its close box, and opened again going on with its paper, as the exam room
    // does once the candidate answers 是.
    void closeAndResume()
    {
        QTest::mouseClick(exam->captionBar()->findChild<QToolButton*>("closeBox"), Qt::LeftButton);
        exam.reset();
        const std::optional<ExamResume::State> state = ExamResume::load(folder.db());
        QVERIFY(state);
        exam = std::make_unique<ExamWindow>(practice, &practice);
        exam->sitting()->resumeWith(*state);
        exam->show();
        settle();
    }
    ExamSession& session() { return exam->sitting()->session(); }
    PageView& page() { return exam->page(); }
    QString label(ExamWindow::Label which) { return exam->label(which)->text(); }
    SheetCellWidget* cell(const QString& name) { return exam->answerColumn()->findChild<SheetCellWidget*>(name); }
    QString sj(const QString& column, const QString& tid) { return folder.scalar("select " + column + " from sj where tid='" + tid + "'"); }
    QStringList messages() { return dialogs.texts(); }

    void next() { QTest::mouseClick(exam->nextButton(), Qt::LeftButton); }
    void previous() { QTest::mouseClick(exam->previousButton(), Qt::LeftButton); }
    void submit() { QTest::mouseClick(exam->submitButton(), Qt::LeftButton); }
    // A letter key sends the focus to "下一题"; Space presses it.
    void letterThenSpace()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTRY_VERIFY(exam->nextButton()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    void clickCell(const QString& name)
    {
        SheetCellWidget* widget = cell(name);
        QVERIFY2(widget, qPrintable(name));
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // A click on an option of the page, where the candidate would click it.
    void tick(const QString& id)
    {
        const bool before = checked(id);
        QVERIFY(clickPageElement(page(), id));
        QTRY_COMPARE(checked(id), !before);
    }
    bool checked(const QString& id) { return page().readProperty({id}, "checked").first().toBool(); }
    QColor colour(const QString& name) { return cell(name)->colour(); }
    QString bodyText() { return page().evaluate("document.body.innerText").toString(); }

    ScriptedDialogs dialogs;
    TestFolder folder;
    PracticeWindow practice;
    std::unique_ptr<ExamWindow> exam;
};
}

class ExamWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstActivationShowsSheetAndFirstQuestion();
    void typeRuleThroughTheButtons();
    void letterKeys_data();
    void letterKeys();
    void keysPressedOnAMessageTickNothing();
    void submitAndReview();
    void caseOfTwelveSubQuestions_data();
    void caseOfTwelveSubQuestions();
    void everyBoxBelongsToTheExamWindow();
    void flaggedQuestionsOnTheSheetAndAtSubmission();
    void wrongQuestionsIntoTheWrongBank_data();
    void wrongQuestionsIntoTheWrongBank();
};

void ExamWindowTest::firstActivationShowsSheetAndFirstQuestion()
{
    OpenExam w(examBank(examCounts(7, 3, 1, 1)));
    QCOMPARE(w.messages(), (QStringList{"第一部分单选题，第二部分是配伍选择题", "单选题：每个题有一个正确答案，请选择一个正确答案"}));
    QCOMPARE(w.label(ExamWindow::Label::TotalCount), QStringLiteral("/9"));
    QCOMPARE(w.exam->progressBar()->maximum(), 9);
    QCOMPARE(w.colour("a1"), SheetColour::current());
    // Seven singles were asked for and three drawn: the sheet is laid out from the counts.
    QCOMPARE(w.cell("a7")->geometry(), QRect(10, 115, 28, 23));
    QCOMPARE(w.cell("a11f1"), nullptr);
    QCOMPARE(w.cell("a7f1")->caption(), QStringLiteral("7.1"));
    QCOMPARE(w.cell("a12")->colour(), SheetColour::buttonFace());
    const auto headings = w.exam->answerColumn()->findChildren<QLabel*>();
    QStringList captions;
    for (const QLabel* label : headings)
        if (label->text().endsWith(':'))
            captions << label->text() + "@" + QString::number(label->y());
    QCOMPARE(captions, (QStringList{"单项选择题:@65", "多项选择题:@145", "阅读案例分析题:@195", "配伍选择题:@245"}));
    QVERIFY(w.exam->answerColumn()->minimumHeight() >= w.cell("a12")->geometry().bottom());
    QVERIFY(!w.exam->drawingNotice());
    QVERIFY(w.exam->clock()->isActive());
    // A second activation draws nothing.
    w.exam->hide();
    w.exam->show();
    QTest::qWait(50);
    QCOMPARE(w.messages().size(), 2);
}

void ExamWindowTest::typeRuleThroughTheButtons()
{
    OpenExam w(examBank(examCounts(3, 3, 0, 0)));
    const QString refused = QStringLiteral("请答完您所答的题型，才允许做您选择的题型");
    w.tick("101");
    w.next();
    w.next();
    QCOMPARE(w.session().currentTid(), QStringLiteral("3"));
    QCOMPARE(w.label(ExamWindow::Label::AnsweredCount), QStringLiteral("2"));
    QCOMPARE(w.colour("a1"), SheetColour::answered());
    QCOMPARE(w.colour("a2"), SheetColour::visited());
    // From 3 with 2 unanswered: refused; the page of 3 stays with its tick.
    w.tick("123");
    w.next();
    QCOMPARE(w.messages().mid(2), QStringList{refused});
    QCOMPARE(w.session().currentTid(), QStringLiteral("3"));
    QCOMPARE(w.colour("a3"), SheetColour::current());
    QVERIFY(w.checked("123"));
    w.clickCell("a5");
    QCOMPARE(w.messages().mid(2), (QStringList{refused, refused}));
    QCOMPARE(w.colour("a5"), SheetColour::buttonFace());
    // Answer 2, and next from 3 enters the multiple choices with their prompt.
    w.previous();
    w.tick("112");
    w.next();
    w.next();
    QCOMPARE(w.session().currentTid(), QStringLiteral("4"));
    QCOMPARE(w.messages().mid(2), (QStringList{refused, refused, "多项选择题，里边有多个正确答案"}));
    QCOMPARE(w.page().fragmentLog().first(), QStringLiteral("<br>4.多一<br>"));
    // From 4, previous is refused until 4, 5 and 6 are answered.
    w.previous();
    QCOMPARE(w.messages().size(), 6);
    QCOMPARE(w.session().currentTid(), QStringLiteral("4"));
    w.tick("141");
    w.tick("143");
    w.clickCell("a6");
    w.tick("165");
    w.previous();
    w.tick("152");
    w.previous();
    w.previous();
    QCOMPARE(w.session().currentTid(), QStringLiteral("3"));
    QVERIFY(w.checked("123"));
    w.next();
    QCOMPARE(w.session().currentTid(), QStringLiteral("4"));
    QVERIFY(w.checked("141") && w.checked("143"));
    QCOMPARE(w.messages().size(), 6);
    QCOMPARE(w.folder.scalar("select group_concat(tjda, ' ') from (select * from sj order by id)"), QStringLiteral("A B C AC B E"));
    QCOMPARE(w.label(ExamWindow::Label::AnsweredCount), QStringLiteral("7"));
    QCOMPARE(w.exam->progressBar()->value(), 6);
}

void ExamWindowTest::letterKeys_data()
{
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("focused");
    QTest::newRow("C on single choice") << examCounts(1, 0, 0, 0) << int(Qt::Key_C) << "C" << true;
    QTest::newRow("c on single choice") << examCounts(1, 0, 0, 0) << int(Qt::Key_C) << "C" << true;
    QTest::newRow("C on multiple choice") << examCounts(0, 1, 0, 0) << int(Qt::Key_C) << "" << true;
    QTest::newRow("K does nothing") << examCounts(1, 0, 0, 0) << int(Qt::Key_K) << "" << false;
}

void ExamWindowTest::letterKeys()
{
    QFETCH(QString, counts);
    QFETCH(int, key);
    QFETCH(QString, ticked);
    QFETCH(bool, focused);
    OpenExam w(examBank(counts));
    w.exam->previousButton()->setFocus();
    const Qt::KeyboardModifiers shift = QByteArray(QTest::currentDataTag()).startsWith("C ") ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), shift);
    QTest::qWait(50);
    // The one question drawn, with its options A to E.
    const QStringList ids = w.folder.scalar("select group_concat(id, ' ') from opinion where questionid=" + w.sj("tgid", "1")).split(' ');
    QCOMPARE(ids.size(), 5);
    const QVariantList values = w.page().readProperty(ids, "checked");
    QString tickedCodes;
    for (int k = 0; k < 5; ++k)
        if (values.at(k).toBool())
            tickedCodes += QChar('A' + k);
    QCOMPARE(tickedCodes, ticked);
    QCOMPARE(w.exam->nextButton()->hasFocus(), focused);
}

void ExamWindowTest::keysPressedOnAMessageTickNothing()
{
    // Four singles asked for, three drawn: cell 4 has no row and answers with a message.
    OpenExam w(examBank(examCounts(4, 0, 0, 0)));
    w.exam->previousButton()->setFocus();
    bool tickedDuringMessage = true;
    w.dialogs.whileShown = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTest::qWait(50);
        tickedDuringMessage = w.checked("101");
    };
    w.clickCell("a4");
    QCOMPARE(w.messages().mid(2), QStringList{"请答完您所答的题型，才允许做您选择的题型"});
    QVERIFY(!tickedDuringMessage);
    QTest::qWait(50);
    QVERIFY(!w.checked("101"));
    // Once the message is gone the keys are heard again.
    w.dialogs.whileShown = nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QTRY_VERIFY(w.checked("101"));
}

void ExamWindowTest::submitAndReview()
{
    OpenExam w(examBank(examCounts(3, 3, 1, 1)));
    w.tick("101");
    w.next();
    w.tick("113");
    w.next();
    w.dialogs.answers << Dialogs::Answer::Yes;
    w.submit();
    QCOMPARE(w.label(ExamWindow::Label::AnsweredLegend), QStringLiteral("答对"));
    QCOMPARE(w.label(ExamWindow::Label::CurrentLegend), QStringLiteral("答错"));
    QVERIFY(!w.exam->clock()->isActive());
    QCOMPARE(w.label(ExamWindow::Label::AnsweredCount), QStringLiteral("3"));
    QCOMPARE(w.colour("a1"), SheetColour::answered());
    QCOMPARE(w.colour("a2"), SheetColour::current());
    QCOMPARE(w.colour("a8"), SheetColour::current());
    QCOMPARE(w.page().fragmentLog().size(), 1);
    const QString text = w.page().evaluate("document.body.innerText").toString();
    for (const char* piece : {"批 阅 试 卷 结 果", "单项选择题\t3\t1\t3\t1\t33%", "配伍选择题\t3\t0\t3\t0\t0%", "合 计\t11\t1\t11\t1\t9%"})
        QVERIFY2(text.contains(QString::fromUtf8(piece)), qPrintable(text));
    const int before = w.messages().size();
    w.submit();
    w.next();
    QCOMPARE(w.messages().mid(before), (QStringList{"您已经交卷，不能重复交卷！", "您已经交卷，不能进行\"下一题\"的操作！"}));
    // The keys are gone: C ticks nothing on the review of a single-choice question.
    w.clickCell("a2");
    QVERIFY(w.page().fragmentLog().contains(QStringLiteral("<body> <b>正确答案：B</b> </body><br> <br>")));
    // Below the correct answer, the question's explanation from the bank.
    const QString review = w.page().evaluate("document.body.innerText").toString();
    QVERIFY2(review.indexOf("正确答案：B") >= 0 && review.indexOf("正确答案：B") < review.indexOf("解析：解析2"), qPrintable(review));
    QVERIFY(w.checked("113"));
    QTest::keyClick(w.exam.get(), Qt::Key_B);
    QTest::qWait(50);
    QVERIFY(!w.checked("112"));
    QCOMPARE(w.colour("a2"), SheetColour::current());
    // Closing returns nothing to the exam: the listener count starts again.
    w.exam->close();
    QCOMPARE(ExamKeys::installCount(), 0);
}

void ExamWindowTest::caseOfTwelveSubQuestions_data()
{
    // How the candidate comes to sub-question 1.10 and leaves it, and where that lands.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("landing");
    QTest::newRow("answer sheet") << "cell" << "1.11";
    QTest::newRow("下一题") << "next" << "1.11";
    QTest::newRow("上一题") << "previous" << "1.9";
    QTest::newRow("letter key, then Space on 下一题") << "keys" << "1.11";
    QTest::newRow("closed and resumed") << "resume" << "1.11";
    QTest::newRow("graded") << "grade" << "";
}

void ExamWindowTest::caseOfTwelveSubQuestions()
{
    QFETCH(QString, way);
    QFETCH(QString, landing);
    OpenExam w(caseOfTwelveBank());
    const auto shows = [&](const QString& tid) {
        const QString stem = tid + ".第" + tid.section('.', 1) + "问";
        return w.bodyText().contains(stem) && w.colour(cellNameForTid(tid)) == SheetColour::current();
    };
    QVERIFY(shows("1.1"));
    if (way == "next") {
        for (int k = 0; k < 9; ++k)
            w.next();
    } else if (way == "previous") {
        w.clickCell("a1f12");
        w.previous();
        w.previous();
    } else if (way == "keys") {
        w.clickCell("a1f9");
        w.letterThenSpace();
    } else {
        w.clickCell("a1f10");
    }
    QVERIFY2(shows("1.10"), qPrintable(w.bodyText()));
    // Sub-question 10 is answered B.
    w.tick("1101");
    if (way == "resume") {
        QTRY_COMPARE(w.folder.scalar("select tid || '=' || answer from sj_resume"), QStringLiteral("1.10=B"));
        w.closeAndResume();
        QVERIFY2(shows("1.10"), qPrintable(w.bodyText()));
        QVERIFY(w.checked("1101"));
    }

    if (way == "cell") {
        w.clickCell("a1f11");
    } else if (way == "previous") {
        w.previous();
    } else if (way == "keys") {
        w.letterThenSpace();
    } else if (way == "grade") {
        w.dialogs.answers << Dialogs::Answer::Yes;
        w.submit();
    } else {
        w.next();
    }
    QCOMPARE(w.sj("tjda", "1.10"), QStringLiteral("B"));
    QCOMPARE(w.colour("a1f10"), SheetColour::answered());
    if (way == "grade") {
        QCOMPARE(w.messages().mid(w.messages().size() - 2),
                 (QStringList{"还有 11 题未答（第 1.1、1.2、1.3、1.4、1.5、1.6、1.7、1.8、1.9、1.11 等题），确定交卷吗？", "您是否把这次的错题放到错题题库中？"}));
        QVERIFY2(w.bodyText().contains("案例分析题\t12\t1\t12\t1\t8%"), qPrintable(w.bodyText()));
        QCOMPARE(w.colour("a1f1"), SheetColour::current());
        QCOMPARE(w.colour("a1f11"), SheetColour::current());
    } else {
        QVERIFY2(shows(landing), qPrintable(w.bodyText()));
    }
}

void ExamWindowTest::everyBoxBelongsToTheExamWindow()
{
    // The real message boxes, answered by clicks on their buttons.
    TestFolder folder(examBank(examCounts(2, 1, 0, 0)));
    PracticeWindow practice;
    practice.show();
    QVERIFY(QTest::qWaitForWindowActive(&practice));
    auto exam = std::make_unique<ExamWindow>(practice, &practice);
    QStringList boxes;
    QList<QMessageBox::StandardButton> answers{QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        const bool owned = box->parentWidget() == exam.get() && box->windowHandle()->transientParent() == exam->windowHandle();
        const bool fullScreen = exam->isVisible() && exam->geometry() == exam->screen()->geometry();
        boxes << box->text() + (owned ? " / exam" : " / other") + (fullScreen ? "" : " / exam not full-screen");
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->button(answers.takeFirst());
        QTest::mouseClick(button, Qt::LeftButton);
    });
    watch.start(10);
    exam->show();
    QTRY_VERIFY_WITH_TIMEOUT(ExamKeys::installCount() > 0, 20000);
    QTRY_COMPARE(QApplication::activeWindow(), exam.get());
    QTest::mouseClick(exam->nextButton(), Qt::LeftButton);
    QTest::mouseClick(exam->nextButton(), Qt::LeftButton);
    // 否 leaves the exam running as it was: the clock, the legend, the question on show.
    QTest::mouseClick(exam->submitButton(), Qt::LeftButton);
    QVERIFY(exam->clock()->isActive());
    QCOMPARE(exam->label(ExamWindow::Label::AnsweredLegend)->text(), QStringLiteral("已答"));
    QCOMPARE(exam->sitting()->session().currentTid(), QStringLiteral("2"));
    QCOMPARE(exam->answerColumn()->findChild<SheetCellWidget*>("a2")->colour(), SheetColour::current());
    QCOMPARE(exam->page().fragmentLog().first(), QStringLiteral("<br>2.单二<br>"));
    QTest::mouseClick(exam->submitButton(), Qt::LeftButton);
    QCOMPARE(exam->label(ExamWindow::Label::AnsweredLegend)->text(), QStringLiteral("答对"));
    QTest::mouseClick(exam->previousButton(), Qt::LeftButton);
    QCOMPARE(boxes, (QStringList{"第一部分单选题，第二部分是配伍选择题 / exam", "单选题：每个题有一个正确答案，请选择一个正确答案 / exam",
                                 "请答完您所答的题型，才允许做您选择的题型 / exam", "还有 3 题未答（第 1、2、3 题），确定交卷吗？ / exam",
                                 "还有 3 题未答（第 1、2、3 题），确定交卷吗？ / exam", "您是否把这次的错题放到错题题库中？ / exam",
                                 "您已经交卷，不能进行\"上一题\"的操作！ / exam"}));
    // The last box closed hands the keyboard back to the exam window.
    QTRY_COMPARE(QApplication::activeWindow(), exam.get());
}

void ExamWindowTest::flaggedQuestionsOnTheSheetAndAtSubmission()
{
    OpenExam w(examBank(examCounts(3, 0, 0, 0)));
    QCOMPARE(w.label(ExamWindow::Label::FlaggedLegend), QStringLiteral("标记"));
    QVERIFY(w.exam->answerColumn()->findChild<SheetCellWidget*>("flaggedLegendBox")->flagged());
    // 1 is flagged by a click on 标记, then answered.
    QTest::mouseClick(w.exam->flagButton(), Qt::LeftButton);
    QVERIFY(w.cell("a1")->flagged());
    QCOMPARE(w.exam->flagButton()->text(), QStringLiteral("取消标记"));
    w.tick("101");
    w.next();
    // 2 is flagged and unflagged again; the button speaks of the question on show.
    QCOMPARE(w.exam->flagButton()->text(), QStringLiteral("标 记"));
    QTest::mouseClick(w.exam->flagButton(), Qt::LeftButton);
    QVERIFY(w.cell("a2")->flagged());
    QTest::mouseClick(w.exam->flagButton(), Qt::LeftButton);
    QVERIFY(!w.cell("a2")->flagged());
    w.next();
    // 3 is flagged by the key M.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QTRY_VERIFY(w.cell("a3")->flagged());
    QVERIFY(w.cell("a1")->flagged());
    QCOMPARE(w.colour("a1"), SheetColour::answered());
    QCOMPARE(w.folder.scalar("select group_concat(tid || '=' || bj, ' ') from (select * from sj order by id)"), QString("1=1 2= 3=1"));
    w.clickCell("a1");
    QCOMPARE(w.exam->flagButton()->text(), QStringLiteral("取消标记"));
    QCOMPARE(w.messages().size(), 2);
    // 交卷 names what is left open, in the real box; Escape (否) goes back to the paper.
    Dialogs::install(nullptr);
    MessageBoxCloser closer(Qt::Key_Escape);
    w.submit();
    QTRY_COMPARE(closer.texts(), QStringList{"还有 2 题未答（第 2、3 题），2 题已标记（第 1、3 题），确定交卷吗？"});
    Dialogs::install(&w.dialogs);
    QVERIFY(!w.session().submitted());
    QCOMPARE(w.label(ExamWindow::Label::AnsweredLegend), QStringLiteral("已答"));
    QVERIFY(w.exam->clock()->isActive());
}

void ExamWindowTest::wrongQuestionsIntoTheWrongBank_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("inBank");
    QTest::newRow("是") << int(Qt::Key_Y) << "2,3";
    QTest::newRow("否") << int(Qt::Key_N) << "2";
}

void ExamWindowTest::wrongQuestionsIntoTheWrongBank()
{
    QFETCH(int, key);
    QFETCH(QString, inBank);
    OpenExam w(examBank(examCounts(3, 0, 0, 0)));
    // 2 was in the wrong-question bank before; 否 leaves it there.
    w.folder.exec("update question set ct='1' where id=2");
    // 1 right, 2 and 3 wrong: every question answered, so 交卷 asks nothing before grading.
    for (const char* option : {"101", "111", "121"}) {
        w.tick(option);
        w.next();
    }
    Dialogs::install(nullptr);
    MessageBoxCloser closer{Qt::Key(key)};
    w.submit();
    QTRY_COMPARE(closer.texts(), QStringList{"您是否把这次的错题放到错题题库中？"});
    Dialogs::install(&w.dialogs);
    QCOMPARE(closer.seen.first().caption, QStringLiteral("提示"));
    QVERIFY(w.session().submitted());
    QTRY_COMPARE(w.folder.scalar("select group_concat(id) from (select id from question where ct='1' order by id)"), inBank);
}

KAIVORA_TEST_MAIN(ExamWindowTest)
#include "test_exam_window.moc"

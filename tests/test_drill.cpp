// One question at a time (逐题练习) in the practice window: started from its picture on the
// chapter on show, answered by letter keys and clicks on the real page, wrong answers in
// the wrong-question bank and the daily review, reciting, going on after a restart, the
// tree's figures, and the favourites and wrong-question views as sources.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "app/program.h"
#include "platform/page_view.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/view_mode.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {
using namespace fixture;

// Chapter 3 "章一": single choice 1 (A), 2 (B, a favourite) and 3 (C, in the wrong-question
// bank), multiple choice 4 (AC), a case with 5 (A) and 6 (B): five steps, six questions.
// Chapter 4 "章二" holds single choice 7 (D). Options of question q have the ids q*10 + 0..
QString bank()
{
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章一", 2, 3) + node(4, "章二", 2, 3)
        + group(1, 3, 3) + question(1, 1, "单一", "A") + options(10, 1, 4) + question(2, 1, "单二", "B", "", "1")
        + options(20, 2, 4) + question(3, 1, "单三", "C", "", "", "1") + options(30, 3, 4)
        + group(2, 3, 6) + question(4, 2, "多四", "AC") + options(40, 4, 4)
        + group(3, 3, 10, "病例：男，40岁") + item(5, 3, 1, "病例一问", "A") + item(6, 3, 2, "病例二问", "B") + options(50, 5, 4)
        + options(60, 6, 4)
        + group(4, 4, 3) + question(7, 4, "单七", "D") + options(70, 7, 4);
}

// The program's windows on show and active, the first chapter (章一) built.
struct Program_ {
    Program::Windows windows;
    PracticeWindow& form = *windows.practiceWindow;
    Program_()
    {
        form.buildTree();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.openFirstChapter();
    }
    QWebEngineView* view() { return static_cast<QWebEngineView*>(form.page().widget()); }
    QString body() { return form.page().evaluate("document.body.innerText").toString(); }
    QString verdict() { return form.page().evaluate("(function(){var e=document.getElementById('ztjg');return e?e.innerText:'';})()").toString(); }
    QWidget* strip(const char* name) { return form.findChild<QWidget*>(name); }
    bool shown(const char* name) { return strip(name)->isVisible(); }
    QString where() { return form.findChild<QLabel*>("DrillWhere")->text(); }
    void press(const char* name) { QTest::mouseClick(static_cast<QPushButton*>(strip(name)), Qt::LeftButton); }
    void key(Qt::Key k) { QTest::keyClick(view()->focusProxy(), k); }
    void start() { QTest::mouseClick(form.findChild<QPushButton*>("drillButton"), Qt::LeftButton); }
    void clickPicture(const char* name) { QTest::mouseClick(form.findChild<PictureButton*>(name), Qt::LeftButton); }
    void clickInPage(const QString& id)
    {
        const QVariantList at = form.page()
                                    .evaluate(QStringLiteral("(function(){var e=document.getElementById('%1');e.scrollIntoView({block:'center'});"
                                                             "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                                                  .arg(id))
                                    .toList();
        QCOMPARE(at.size(), 2);
        const qreal zoom = view()->zoomFactor();
        QTest::mouseClick(view()->focusProxy(), Qt::LeftButton, {}, QPoint(int(at.at(0).toDouble() * zoom), int(at.at(1).toDouble() * zoom)));
    }
    bool checked(const QString& id) { return form.page().evaluate(QStringLiteral("document.getElementById('%1').checked").arg(id)).toBool(); }
    // The captions of the tree's chapters, in order.
    QStringList chapters()
    {
        QStringList names;
        for (QTreeWidgetItemIterator it(form.tree()); *it; ++it)
            if ((*it)->parent() && (*it)->parent()->parent())
                names << (*it)->text(0);
        return names;
    }
};
}

class DrillTest : public QObject {
    Q_OBJECT
private slots:
    void letterKeyAnswersAtOnce_data();
    void letterKeyAnswersAtOnce();
    void wholeChapterByKeysAndClicks();
    void recitingShowsTheAnswers();
    void restartOffersToGoOn_data();
    void restartOffersToGoOn();
    void collectionViewsPractiseTheirQuestions_data();
    void collectionViewsPractiseTheirQuestions();
};

void DrillTest::letterKeyAnswersAtOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("wrongBank");
    QTest::addColumn<QString>("review");
    QTest::newRow("right letter") << int(Qt::Key_A) << "正确" << "" << "";
    QTest::newRow("wrong letter") << int(Qt::Key_C) << "错误" << "1" << "1:1";
}

void DrillTest::letterKeyAnswersAtOnce()
{
    QFETCH(int, key);
    QFETCH(QString, verdict);
    QFETCH(QString, wrongBank);
    QFETCH(QString, review);
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    Program_ program;
    program.start();
    QVERIFY(program.shown("DrillStrip"));
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 1 / 5 题"));
    QVERIFY(program.body().contains("单一"));
    QVERIFY(!program.body().contains("单二"));
    // The explanation waits for the answer.
    QVERIFY(!program.body().contains("解析1"));

    program.key(Qt::Key(key));
    QVERIFY(program.verdict().startsWith(verdict));
    QVERIFY(program.body().contains("正确答案：A"));
    QVERIFY(program.body().contains("解析1"));
    QCOMPARE(folder.scalar("select ct from question where id=1"), wrongBank);
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || queued) from fuxi where qid=1"), review);
    // Due in today's review.
    QCOMPARE(ReviewSchedule::dueAmong(folder.db(), ReviewClock::today(), {1}).size(), review.isEmpty() ? 0 : 1);
    QCOMPARE(folder.scalar("select ok from zt_answer where qid=1 and view=''"), verdict == "正确" ? QStringLiteral("1") : QStringLiteral("0"));
    // The last self-test's own marks are not the practice's.
    QCOMPARE(folder.scalar("select count(*) from question where ct1='1'"), QStringLiteral("0"));
    QVERIFY(dialogs.texts().isEmpty());
}

void DrillTest::wholeChapterByKeysAndClicks()
{
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    Program_ program;
    program.start();

    // Enter with nothing chosen grades nothing.
    program.key(Qt::Key_Return);
    QVERIFY(program.verdict().startsWith("请先作答"));
    QCOMPARE(folder.scalar("select count(*) from zt_answer"), QStringLiteral("0"));
    program.key(Qt::Key_A);
    QVERIFY(program.verdict().startsWith("正确"));
    // Enter goes on once answered; → skips; ← goes back.
    program.key(Qt::Key_Return);
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 2 / 5 题"));
    // Numbered by its place in the chapter.
    QVERIFY(program.body().contains("2. 单二"));
    program.key(Qt::Key_Right);
    QVERIFY(program.body().contains("单三"));
    program.key(Qt::Key_Left);
    QVERIFY(program.body().contains("单二"));
    program.press("DrillNext");
    QVERIFY(program.body().contains("单三"));
    program.key(Qt::Key_D);
    QVERIFY(program.verdict().startsWith("错误"));
    program.press("DrillNext");

    // Multiple choice: letters toggle, Enter grades.
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 4 / 5 题"));
    program.key(Qt::Key_A);
    program.key(Qt::Key_B);
    program.key(Qt::Key_C);
    program.key(Qt::Key_B);
    QVERIFY(program.checked("40") && !program.checked("41") && program.checked("42"));
    QVERIFY(program.verdict().isEmpty());
    program.key(Qt::Key_Enter);
    QVERIFY(program.verdict().startsWith("正确"));
    program.key(Qt::Key_Right);

    // The case is one step, answered by clicks in the page and 提交.
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 5 / 5 题"));
    QVERIFY(program.body().contains("病例：男，40岁") && program.body().contains("病例一问") && program.body().contains("病例二问"));
    program.clickInPage("50");
    QTRY_VERIFY(program.checked("50"));
    program.clickInPage("62");
    QTRY_VERIFY(program.checked("62"));
    program.press("DrillSubmit");
    QVERIFY(program.verdict().startsWith("答对 1 题，答错 1 题"));
    QCOMPARE(folder.scalar("select group_concat(id) from (select id from question where ct='1' order by id)"), QStringLiteral("3,6"));

    // After the last step, the chapter's summary; the tree shows what was done.
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("本章逐题练习已完成"));
    QVERIFY(program.body().contains("共 6 题，已做 5 题，答对 3 题"));
    QCOMPARE(program.chapters(), (QStringList{"章一 (5/6 ✓3)", "章二"}));
    // A chapter gone through starts from its beginning next time.
    QCOMPARE(folder.scalar("select position from zt_progress where chapter=3"), QStringLiteral("0"));

    // 结束练习 goes back to the chapter page.
    program.press("DrillClose");
    QVERIFY(!program.shown("DrillStrip"));
    QVERIFY(program.body().contains("单一") && program.body().contains("单三"));
    QVERIFY(dialogs.texts().isEmpty());
}

void DrillTest::recitingShowsTheAnswers()
{
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    Program_ program;
    program.start();
    program.press("DrillRecite");
    QVERIFY(program.body().contains("正确答案：A"));
    QVERIFY(program.body().contains("解析1"));
    QVERIFY(!program.shown("DrillSubmit"));
    // Letters answer nothing; Enter goes on with the next answer open.
    program.key(Qt::Key_B);
    QVERIFY(!program.checked("11"));
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("单二"));
    QVERIFY(program.body().contains("解析2"));
    QCOMPARE(folder.scalar("select count(*) from zt_answer"), QStringLiteral("0"));
    QCOMPARE(folder.scalar("select count(*) from question where ct='1'"), QStringLiteral("1"));

    // Reciting off: the next question hides its answer again.
    program.press("DrillRecite");
    program.key(Qt::Key_Right);
    QVERIFY(program.body().contains("单三"));
    QVERIFY(!program.body().contains("解析3"));
}

void DrillTest::restartOffersToGoOn_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("stem");
    QTest::newRow("是 goes on") << true << "逐题练习：第 3 / 5 题" << "单三";
    QTest::newRow("否 starts again") << false << "逐题练习：第 1 / 5 题" << "单一";
}

void DrillTest::restartOffersToGoOn()
{
    QFETCH(bool, goOn);
    QFETCH(QString, where);
    QFETCH(QString, stem);
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    {
        Program_ program;
        program.start();
        program.key(Qt::Key_A);
        program.key(Qt::Key_Return);
        program.key(Qt::Key_Right);
        QVERIFY(program.body().contains("单三"));
        QCOMPARE(program.chapters(), (QStringList{"章一 (1/6 ✓1)", "章二"}));
    }
    // A new window on the same bank.
    Program_ program;
    QCOMPARE(program.chapters(), (QStringList{"章一 (1/6 ✓1)", "章二"}));
    QCOMPARE(program.form.tree()->topLevelItem(0)->child(0)->child(0)->toolTip(0), QStringLiteral("逐题练习：已做 1 题，答对 1 题，共 6 题"));
    dialogs.answers << (goOn ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    program.start();
    QCOMPARE(dialogs.texts(), QStringList{"上次练到第 3 题，是否继续？"});
    QCOMPARE(dialogs.shown.first().buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(program.where(), where);
    QVERIFY(program.body().contains(stem));

    // Another chapter has a place of its own: nothing to go on with there.
    QTreeWidgetItem* second = program.form.tree()->topLevelItem(0)->child(0)->child(1);
    QCOMPARE(second->text(0), QStringLiteral("章二"));
    QTest::mouseClick(program.form.tree()->viewport(), Qt::LeftButton, {}, program.form.tree()->visualItemRect(second).center());
    QCOMPARE(program.form.currentChapterId(), QStringLiteral("4"));
    // The other page ended the sitting.
    QVERIFY(!program.shown("DrillStrip"));
    program.start();
    QCOMPARE(dialogs.texts().size(), 1);
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 1 / 1 题"));
    QVERIFY(program.body().contains("单七"));
}

void DrillTest::collectionViewsPractiseTheirQuestions_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("view");
    QTest::newRow("我的收藏") << "favourites" << "单二" << "单三" << "scbt";
    QTest::newRow("错题题库") << "wrongBank" << "单三" << "单二" << "ct";
}

void DrillTest::collectionViewsPractiseTheirQuestions()
{
    QFETCH(QString, picture);
    QFETCH(QString, stem);
    QFETCH(QString, left);
    QFETCH(QString, view);
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    Program_ program;
    // The wrong-question bank window comes first; its 确定 goes on to the view.
    QTimer::singleShot(0, [] {
        if (auto* modal = QApplication::activeModalWidget())
            modal->findChild<QPushButton*>("confirmButton")->click();
    });
    program.clickPicture(qPrintable(picture));
    QCOMPARE(program.form.currentChapterId(), QStringLiteral("3"));
    // The window manager gives the practice window back its activation.
    program.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    program.start();
    QCOMPARE(program.where(), QStringLiteral("逐题练习：第 1 / 1 题"));
    QVERIFY(program.body().contains(stem));
    QVERIFY(!program.body().contains(left));
    program.key(Qt::Key_D);
    QVERIFY(program.verdict().startsWith("错误"));
    QCOMPARE(folder.scalar("select group_concat(view || ':' || chapter || ':' || ok) from zt_answer"), view + ":3:0");
    // The view counts its own questions; the whole bank's tree knows nothing of them.
    QCOMPARE(program.chapters(), QStringList{"章一 (1/1 ✓0)"});
    program.clickPicture("questionBank");
    QCOMPARE(program.chapters(), (QStringList{"章一", "章二"}));
}

KAIVORA_TEST_MAIN(DrillTest)
#include "test_drill.moc"

// An exam that was not submitted goes on where it stopped: after the program was killed
// in the middle of it, or after its window was closed; a new paper when the candidate
// declines; nothing to go on with once the paper is submitted.
#include "app/practice_window.h"
#include "exam/answer_sheet_panel.h"
#include "exam/exam_keys.h"
#include "exam/exam_room.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "platform/page_view.h"
#include "support/exam_bank.h"
#include "support/page_click.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {
using namespace fixture;

// The practice window with the exam room, on the bank of the folder.
struct Practice {
    Practice()
        : room(window)
    {
        window.plug(room);
        window.buildTree();
        window.show();
    }
    PracticeWindow window;
    ExamRoom room;
};

// Presses "人机对话" and, once the given modal window is up and settled, runs the step
// in it; the step's window is closed afterwards whatever the step did. Returns the
// step's complaint, empty when all went well.
QString throughToolbar(Practice& practice, const char* window, const std::function<QString(QWidget*)>& step)
{
    QString complaint = QStringLiteral("%1 never opened").arg(window);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != QLatin1String(window))
            return;
        // An exam window is settled once its first page is up and the letter keys listen.
        if (qobject_cast<ExamWindow*>(modal) && ExamKeys::installCount() == 0)
            return;
        watch.stop();
        complaint = step(modal);
        modal->close();
    });
    watch.start(10);
    QTest::mouseClick(practice.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
    // An exam goes on from the event loop after the click.
    QTest::qWaitFor([&] { return !watch.isActive() && !QApplication::activeModalWidget(); }, 60000);
    return complaint;
}

bool checked(ExamWindow& exam, const QString& id)
{
    return exam.page().readProperty({id}, "checked").first().toBool();
}

// A click on an option, and the click taken.
bool tick(ExamWindow& exam, const QString& id)
{
    return clickPageElement(exam.page(), id) && QTest::qWaitFor([&] { return checked(exam, id); }, 10000);
}

QColor colour(ExamWindow& exam, const char* cell)
{
    return exam.answerColumn()->findChild<SheetCellWidget*>(cell)->colour();
}

QString resumeRow(TestFolder& folder)
{
    return folder.scalar("select count(*) || ' ' || coalesce(max(tid), '') || ' ' || coalesce(max(answer), '') from sj_resume");
}
}

class ExamResumeTest : public QObject {
    Q_OBJECT
private slots:
    void killedInTheMiddleGoesOnAndIsGraded();
    void closedWindowLosesNothingAndNoDrawsANewPaper();
};

void ExamResumeTest::killedInTheMiddleGoesOnAndIsGraded()
{
    TestFolder folder(examBank(examCounts(3, 3, 0, 0)));
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The number as the candidate typed it, a separator of the stored counts among its characters.
    const QString number = QStringLiteral("2026,0917-3");
    worker.start(QStringLiteral(EXAM_WORKER), {folder.path(), number});
    // The line may have been read in between, while the event loop ran.
    QVERIFY(QTest::qWaitFor([&] { return worker.canReadLine() || worker.waitForReadyRead(100) || worker.state() == QProcess::NotRunning; }, 240000));
    QCOMPARE(worker.readAllStandardOutput(), QByteArray("ready\n"));
    worker.kill();
    QVERIFY(worker.waitForFinished(30000));
    QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
    // What the kill left: 1 and 2 stored by their moves, the key on 3 only as the answer on its page.
    QCOMPARE(folder.scalar("select group_concat(tid || '=' || tjda || bj, ' ') from (select * from sj order by id)"),
             QString("1=A1 2=B 3=1 4= 5= 6="));

    // The program starts again.
    ScriptedDialogs dialogs;
    dialogs.answers << Dialogs::Answer::Yes << Dialogs::Answer::Yes;
    Practice practice;
    QStringList seen;
    const QString complaint = throughToolbar(practice, "examWindow", [&](QWidget* window) -> QString {
        auto& exam = *static_cast<ExamWindow*>(window);
        seen << dialogs.texts();
        seen << exam.label(ExamWindow::Label::MinutesLeft)->text() << exam.sitting()->session().currentTid() << exam.label(ExamWindow::Label::AnsweredCount)->text();
        seen << (checked(exam, "123") ? "C ticked" : "C not ticked");
        for (const char* cell : {"a1", "a2", "a3", "a4"})
            seen << QString(cell) + (colour(exam, cell) == SheetColour::answered() ? " blue" : colour(exam, cell) == SheetColour::current() ? " red" : " other")
                    + (exam.answerColumn()->findChild<SheetCellWidget*>(cell)->flagged() ? " flagged" : "");
        seen << exam.flagButton()->text();
        // The header names the candidate by the number typed before the kill.
        seen << exam.findChild<QLabel*>("roomText")->text().section('\n', 1);
        // The exam goes on: 4 answered AC, 5 and 6 left open, and submitted.
        QTest::mouseClick(exam.nextButton(), Qt::LeftButton);
        if (exam.sitting()->session().currentTid() != QLatin1String("4"))
            return "下一题 did not move to 4";
        for (const char* option : {"141", "143"})
            if (!tick(exam, option))
                return QString("4 did not take the click on %1: %2").arg(option, exam.page().fragmentLog().join(' '));
        QTest::mouseClick(exam.submitButton(), Qt::LeftButton);
        seen << dialogs.texts().mid(1);
        const QString result = exam.page().evaluate("document.body.innerText").toString();
        for (const char* row : {"单项选择题\t3\t3\t3\t3\t100%", "多项选择题\t3\t1\t3\t1\t33%"})
            if (!result.contains(QString::fromUtf8(row)))
                return "no result row " + QString::fromUtf8(row) + " in " + result;
        return QString();
    });
    QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    QCOMPARE(seen, (QStringList{"上次考试尚未交卷（已答 3/6 题，剩余 85 分钟），是否继续？", "85", "3", "3", "C ticked", "a1 blue flagged", "a2 blue",
                                "a3 red flagged", "a4 other", "取消标记", "姓名：张三      准考证号：2026,0917-3      科目：根",
                                "多项选择题，里边有多个正确答案",
                                "还有 2 题未答（第 5、6 题），2 题已标记（第 1、3 题），确定交卷吗？", "您是否把这次的错题放到错题题库中？"}));
    QCOMPARE(folder.scalar("select group_concat(tid || '=' || tjda, ' ') from (select * from sj order by id)"),
             QString("1=A 2=B 3=C 4=AC 5= 6="));
    // Submitted: nothing is left to go on with, and the next exam starts on the usual road.
    QCOMPARE(resumeRow(folder), QString("0  "));
    const int before = dialogs.shown.size();
    QVERIFY(throughToolbar(practice, "examSettingsWindow", [](QWidget*) { return QString(); }).isEmpty());
    QCOMPARE(dialogs.shown.size(), before);
}

void ExamResumeTest::closedWindowLosesNothingAndNoDrawsANewPaper()
{
    TestFolder folder(examBank(examCounts(3, 3, 0, 0)));
    ScriptedDialogs dialogs;
    Practice practice;
    // An exam closed right after a click on an option, without moving on.
    QString drawnPaper;
    auto* exam = new ExamWindow(practice.window, &practice.window);
    exam->show();
    QTRY_VERIFY_WITH_TIMEOUT(ExamKeys::installCount() > 0, 20000);
    QVERIFY(tick(*exam, "102"));
    QTRY_COMPARE(resumeRow(folder), QString("1 1 B"));
    drawnPaper = folder.scalar("select group_concat(tgid, ' ') from sj");
    QTest::mouseClick(exam->captionBar()->findChild<QToolButton*>("closeBox"), Qt::LeftButton);
    delete exam;
    dialogs.shown.clear();

    // The next "人机对话" offers it; 否 takes the usual road to a new paper.
    dialogs.answers << Dialogs::Answer::No;
    bool settingsShown = false;
    const QString complaint = throughToolbar(practice, "examSettingsWindow", [&](QWidget*) {
        settingsShown = true;
        return QString();
    });
    QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    QVERIFY(settingsShown);
    QCOMPARE(dialogs.texts(), QStringList{"上次考试尚未交卷（已答 1/6 题，剩余 90 分钟），是否继续？"});
    QCOMPARE(dialogs.shown.first().buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(dialogs.shown.first().caption, QString("提示"));
    QCOMPARE(resumeRow(folder), QString("0  "));
    // Declined once, it is not offered again.
    QVERIFY(throughToolbar(practice, "examSettingsWindow", [](QWidget*) { return QString(); }).isEmpty());
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(folder.scalar("select group_concat(tgid, ' ') from sj"), drawnPaper);
}

KAIVORA_TEST_MAIN(ExamResumeTest)
#include "test_exam_resume.moc"

// exam_worker FOLDER NUMBER: sits the mock exam of the program folder FOLDER in a process of
// its own, with real clicks and keys on the real screens, and then waits there, so that a
// test can kill it in the middle of the exam: NUMBER is typed at the login and the exam
// started from the candidate screen; 1 is flagged by a click on 标记, answered A
// by a click on the page and left with "下一题", 2 the same with B (not flagged), the clock
// runs down to 85 minutes, and on 3 the letter key C is pressed and the key M flags it; 3
// is never left.
#include "app/practice_window.h"
#include "platform/widget_environment.h"
#include "app/program.h"
#include "exam/entry_screens.h"
#include "exam/exam_keys.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "store/bank_connection.h"
#include "store/program_folder.h"
#include "store/sql.h"
#include "support/page_click.h"
#include "support/scripted_dialogs.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kWaitMs = 30000;

bool fail(const char* what)
{
    std::fprintf(stderr, "exam_worker: %s\n", what);
    return false;
}

bool sit(ExamWindow& exam)
{
    ExamSession& session = exam.sitting()->session();
    PageView& page = exam.page();
    const auto checked = [&](const char* id) { return page.readProperty({QString::fromLatin1(id)}, QStringLiteral("checked")).first().toBool(); };
    if (!QTest::qWaitFor([&] { return ExamKeys::installCount() > 0 && exam.isActiveWindow(); }, kWaitMs))
        return fail("the paper did not open");
    const struct {
        const char* option;
        const char* next;
    } clicks[] = {{"101", "2"}, {"112", "3"}};
    QTest::mouseClick(exam.flagButton(), Qt::LeftButton);
    for (const auto& click : clicks) {
        if (!clickPageElement(page, QString::fromLatin1(click.option)) || !QTest::qWaitFor([&] { return checked(click.option); }, kWaitMs))
            return fail("an option did not take the click");
        QTest::mouseClick(exam.nextButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return session.currentTid() == QLatin1String(click.next); }, kWaitMs))
            return fail("下一题 did not move");
    }
    // Five minutes pass quickly.
    QObject::connect(exam.clock(), &QTimer::timeout, &exam, [&exam] {
        if (exam.label(ExamWindow::Label::MinutesLeft)->text() == QLatin1String("85"))
            exam.clock()->setInterval(60 * 1000);
    });
    exam.clock()->setInterval(5);
    if (!QTest::qWaitFor([&] { return exam.label(ExamWindow::Label::MinutesLeft)->text() == QLatin1String("85"); }, kWaitMs))
        return fail("the clock did not run");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    if (!QTest::qWaitFor([&] { return checked("123"); }, kWaitMs))
        return fail("the letter key ticked nothing");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    // Killed once the key's answer and flag are kept, as a power cut right after them would find them.
    BankConnection bank(QStringLiteral("worker"));
    if (!QTest::qWaitFor([&] { return sql::select(bank.open(), QStringLiteral("select 1 from sj_resume where answer='C'")).size() == 1; }, kWaitMs))
        return fail("the answer was not kept");
    if (!QTest::qWaitFor([&] { return sql::select(bank.open(), QStringLiteral("select 1 from sj where tid='3' and bj='1'")).size() == 1; }, kWaitMs))
        return fail("the flag was not kept");
    return true;
}

// The login with the number typed, then "开始考试" on the candidate screen.
ExamWindow* enter(PracticeWindow& practice, const QString& number)
{
    auto* login = new LoginScreen(&practice);
    auto* candidate = new CandidateScreen(practice, &practice);
    login->setCandidateWindow(candidate);
    candidate->setLoginWindow(login);
    login->show();
    auto* field = login->findChild<QLineEdit*>(QStringLiteral("admissionNumber"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, number);
    QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("loginButton")), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(candidate))
        return nullptr;
    QTest::mouseClick(candidate->findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    auto* exam = candidate->findChild<ExamWindow*>();
    if (!exam)
        fail("开始考试 opened no exam");
    return exam;
}
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    ProgramFolder::override(QString::fromLocal8Bit(argv[1]));
    // The paper's own messages are closed as soon as they open.
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    ExamWindow* exam = enter(practice, QString::fromLocal8Bit(argv[2]));
    if (!exam || !sit(*exam))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

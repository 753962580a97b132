// exam_worker FOLDER: sits the mock exam of the program folder FOLDER in a process of its
// own, with real clicks and keys on the real exam window, and then waits there, so that a
// test can kill it in the middle of the exam: 1 is flagged by a click on 标记, answered A
// by a click on the page and left with "下一题", 2 the same with B (not flagged), the clock
// runs down to 85 minutes, and on 3 the letter key C is pressed and the key M flags it; 3
// is never left.
#include "app/practice_window.h"
#include "platform/widget_environment.h"
#include "app/program.h"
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
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ProgramFolder::override(QString::fromLocal8Bit(argv[1]));
    // The paper's own messages are closed as soon as they open.
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    auto* exam = new ExamWindow(practice, &practice);
    exam->show();
    if (!sit(*exam))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

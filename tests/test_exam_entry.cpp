// The road into the mock exam: settings, login and candidate screens, the exam
// window's clock, guard, calculator button and closing back to the practice window.
#include "app/practice_window.h"
#include "calc_link.h"
#include "calc_window.h"
#include "exam/drawing_notice.h"
#include "exam/entry_screens.h"
#include "exam/exam_keys.h"
#include "exam/exam_room.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "exam/settings_window.h"
#include "platform/companion_program.h"
#include "platform/page_view.h"
#include "store/bank_connection.h"
#include "store/sql.h"
#include "support/message_boxes.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {
QString bank(const QString& settings)
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3) + question(1, 1, "题")
        + options(1, 1, 4) + settings;
}

const char kFourRows[] = "insert into ts (txs, fg) values ('20', '12'), ('0', ''), ('0', ''), ('2', '');";

// Beside the unit 根 of the base bank (one single, here also one multiple and a case of two
// questions), the unit 第二单元 with chapter 12: singles 40–49, multiples 50, 51 and 56 (a
// later part of the paper steps over its first candidate), and two cases of two questions
// each (52/53, 54/55).
QString twoUnits()
{
    using namespace fixture;
    QString sql = question(60, 24, "根多") + options(600, 60, 4) + group(24, 3, 6) + group(25, 3, 10, "根案例")
        + item(61, 25, 1, "根案一", "A") + item(62, 25, 2, "根案二", "B") + options(610, 61, 4) + options(620, 62, 4)
        + node(10, "第二单元", 0, 1) + node(11, "节二", 10, 2) + node(12, "章二", 11, 3) + group(20, 12, 3) + group(21, 12, 6);
    for (int id = 40; id <= 51; ++id)
        sql += question(id, id < 50 ? 20 : 21, QStringLiteral("二单元%1").arg(id)) + options(id * 10, id, 4);
    for (int id = 52; id <= 55; ++id)
        sql += item(id, id < 54 ? 22 : 23, 1 + id % 2, QStringLiteral("二案%1").arg(id), "A") + options(id * 10, id, 4);
    sql += question(56, 21, "二单元56") + options(560, 56, 4);
    return sql + group(22, 12, 10, "案例甲") + group(23, 12, 10, "案例乙") + kFourRows;
}

// The real exam's paper in kaivora.ini, small: 10 questions in 45 minutes, 6 single choice,
// 2 multiple choice, 2 case questions.
void smallPreset(TestFolder& folder)
{
    const QStringList settings{"questions=10", "minutes=45", "A1=50", "A2=10", "A3A4=20", "B1=0", "X=20"};
    for (const QString& setting : settings)
        folder.setSetting("paper", setting.section('=', 0, 0), setting.section('=', 1));
}

// Opens a drop-down by a click and clicks the entry with the text.
void chooseByClicks(QComboBox* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    // The drop-down takes no release within a double click's time of opening, and
    // chooses the entry under the pointer.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(view->viewport(), rect.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box->currentText(), text);
}

// A click on a check box's own square.
void tickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Steps for modal windows: each one runs once its window is the active modal one.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    ModalScript() { connect(&timer_, &QTimer::timeout, this, [this] { tick(); }); }
    void then(const char* objectName, Step step)
    {
        steps_.append({QString::fromLatin1(objectName), std::move(step)});
        timer_.start(10);
    }
    bool finished() const { return steps_.isEmpty(); }
    QString waitingFor() const { return steps_.isEmpty() ? QString() : steps_.first().first; }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.isEmpty() || !modal || !modal->isVisible() || modal->objectName() != steps_.first().first)
            return;
        // Run from a timer of its own: a step that opens the next modal window stays
        // inside it, and a timer does not fire again while its own call runs.
        const Step step = steps_.takeFirst().second;
        if (steps_.isEmpty())
            timer_.stop();
        QTimer::singleShot(0, modal, [step, modal] { step(modal); });
    }

    QList<QPair<QString, Step>> steps_;
    QTimer timer_;
};

// A click as the window system delivers it: to the window, where modality can block it.
void systemClick(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
}

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    systemClick(button);
}

// Replaces a field's text the way a candidate does: to the end, backspace, type.
void retype(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    for (int i = field->text().size(); i > 0; --i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The road runs on from the event loop after the toolbar's click: waits until the script
// has run and the road's last window has closed.
bool roadEnded(const ModalScript& script)
{
    return QTest::qWaitFor([&] { return script.finished() && !QApplication::activeModalWidget(); }, 60000);
}

// The practice window with the exam room's pictures, on a bank of its own.
struct Practice {
    explicit Practice(const QString& settings = QString::fromLatin1(kFourRows))
        : folder(bank(settings))
        , room(window)
    {
        window.plug(room);
        window.buildTree();
        window.show();
    }
    TestFolder folder;
    PracticeWindow window;
    ExamRoom room;
};

QStringList settingsRows(TestFolder& folder)
{
    QStringList rows;
    for (const QSqlRecord& row : sql::select(folder.db(), "select txs, fg from ts order by rowid"))
        rows.append(row.value(0).toString() + "/" + row.value(1).toString());
    return rows;
}
}

class ExamEntryTest : public QObject {
    Q_OBJECT
private slots:
    void settingsSaveAndRefuse_data();
    void settingsSaveAndRefuse();
    void settingsFieldsTakeOnlyDigits();
    void wholeChainThroughItsButtons();
    void settingsLeftByItsCloseBoxEndTheChain_data();
    void settingsLeftByItsCloseBoxEndTheChain();
    void exitFromTheLoginScreenReturnsToPractice();
    void typedAdmissionNumberIsTheCandidates();
    void clockCountsDownToZeroAndStops();
    void windowCannotBeMovedRestoredOrLeftByEscape();
    void layoutOfTheExamWindow();
    void calculatorStartsAsAProcess();
    void missingCalculatorShowsNothing();
    void calculatorIsOneProgramEndingWithTheExam();
    void calculatorKeepsItsPlaceForTheExam();
    void drawingNoticePlacement_data();
    void drawingNoticePlacement();
    void twoExamsInARow();
    void clicksBeneathTheOpenExamStartNothing();
    void fiftyExamWindowsOpenAndClose();
    void presetPaperFromOneUnit();
    void unitWithTooFewQuestionsSaysHowMany_data();
    void unitWithTooFewQuestionsSaysHowMany();
};

void ExamEntryTest::settingsSaveAndRefuse_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("fourth");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("fieldsAfter");

    const QString four = QString::fromLatin1(kFourRows);
    const QStringList stored{"20/12", "0/", "0/", "2/"};
    QTest::newRow("saved by position") << four << "10" << "5" << "设置成功！" << QStringList{"10/10", "0/", "0/", "5/"}
                                       << QStringList{"10", "0", "0", "5"};
    QTest::newRow("above 50 refused, field reloaded")
        << four << "10" << "51" << "请仔细看下边的温馨提示，谢谢！" << stored << QStringList{"12", "0", "0", "2"};
    QTest::newRow("too many digits refused")
        << four << "99999999999999999999" << "5" << "请仔细看下边的温馨提示，谢谢！" << stored << QStringList{"12", "0", "0", "2"};
    QTest::newRow("three zero counts refused") << four << "0" << "9" << "设置错误！" << stored << QStringList{"0", "0", "0", "9"};
    QTest::newRow("00 stored as typed") << four << "00" << "3" << "设置成功！" << QStringList{"00/00", "0/", "0/", "3/"}
                                        << QStringList{"00", "0", "0", "3"};
    QTest::newRow("empty field refused") << four << "" << "3" << "设置错误！" << stored << QStringList{"", "0", "0", "3"};
    QTest::newRow("three rows only: refused, nothing saved")
        << "insert into ts (txs, fg) values ('20', '12'), ('1', ''), ('1', '');" << "10" << "5" << "设置错误！"
        << QStringList{"20/12", "1/", "1/"} << QStringList{"10", "1", "1", "5"};
}

void ExamEntryTest::settingsSaveAndRefuse()
{
    QFETCH(QString, settings);
    QFETCH(QString, first);
    QFETCH(QString, fourth);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, fieldsAfter);
    TestFolder folder(bank(settings));
    ScriptedDialogs dialogs;
    ExamSettingsWindow settingsWindow(nullptr);
    settingsWindow.show();
    QVERIFY(!settingsWindow.field(2)->isEnabled());
    QVERIFY(!settingsWindow.field(3)->isEnabled());
    retype(settingsWindow.field(1), first);
    retype(settingsWindow.field(4), fourth);
    click(&settingsWindow, "saveButton");
    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(settingsRows(folder), rows);
    QStringList fields;
    for (int i = 1; i <= 4; ++i)
        fields.append(settingsWindow.field(i)->text());
    QCOMPARE(fields, fieldsAfter);
    QVERIFY(settingsWindow.isVisible());
    QVERIFY(!settingsWindow.entered());
}

void ExamEntryTest::settingsFieldsTakeOnlyDigits()
{
    TestFolder folder(bank(kFourRows));
    ExamSettingsWindow settingsWindow(nullptr);
    settingsWindow.show();
    QLineEdit* field = settingsWindow.field(1);
    QCOMPARE(field->text(), QString("12"));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "a3 -.+x");
    QCOMPARE(field->text(), QString("123"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "07");
    QCOMPARE(field->text(), QString("107"));
}

void ExamEntryTest::wholeChainThroughItsButtons()
{
    ScriptedDialogs dialogs;
    Practice setUp;
    PracticeWindow& practice = setUp.window;
    TestFolder& folder = setUp.folder;
    ExamRoom& room = setUp.room;
    practice.openFirstChapter();
    const int pagesBefore = practice.pagesBuilt();
    QVERIFY(pagesBefore > 0);

    bool flagDuringExam = false;
    QString clockAtStart;
    QString drawnCount;
    QPoint settingsAt;
    QString typedAtLeave;
    bool connectionOpenBeforeClose = false;
    QPointer<ExamWindow> exam;
    int pagesInChain = -1;
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) {
        settingsAt = w->pos() - practice.pos();
        auto* settingsWindow = static_cast<ExamSettingsWindow*>(w);
        // Edits without "确 定" are not saved.
        retype(settingsWindow->field(1), "33");
        typedAtLeave = settingsWindow->field(1)->text();
        click(w, "enterButton");
    });
    script.then("loginScreen", [&](QWidget* w) { click(w, "loginButton"); });
    script.then("candidateScreen", [&](QWidget* w) { click(w, "reloginButton"); });
    script.then("loginScreen", [&](QWidget* w) { click(w, "loginButton"); });
    script.then("candidateScreen", [&](QWidget* w) { click(w, "startButton"); });
    script.then("examWindow", [&](QWidget* w) {
        exam = static_cast<ExamWindow*>(w);
        flagDuringExam = exam->openedFromEntry();
        clockAtStart = exam->label(ExamWindow::Label::MinutesLeft)->text();
        drawnCount = folder.scalar("select txs from ts order by rowid limit 1");
        // The drawing opens the window's connection; closing must close it.
        exam->connection().open();
        connectionOpenBeforeClose = exam->connection().isOpen();
        QTest::qWait(50);
        pagesInChain = practice.pagesBuilt();
        systemClick(exam->captionBar()->findChild<QToolButton*>("closeBox"));
        QVERIFY(!exam->connection().isOpen());
    });
    QTest::mouseClick(practice.findChild<QWidget*>("mockExam"), Qt::LeftButton);

    QVERIFY2(roadEnded(script), qPrintable("stuck before " + script.waitingFor()));
    QCOMPARE(settingsAt, QPoint(190, 150));
    QCOMPARE(typedAtLeave, QString("33"));
    QVERIFY(flagDuringExam);
    QCOMPARE(clockAtStart, QString("90"));
    QCOMPARE(drawnCount, QString("12"));
    QCOMPARE(settingsRows(folder), (QStringList{"12/12", "0/", "0/", "2/"}));
    QVERIFY(connectionOpenBeforeClose);
    QCOMPARE(pagesInChain, pagesBefore);
    // The chain is down: no screen of it is left, the flag is cleared, no question was asked.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!room.loginWindow()->isVisible());
    QVERIFY(!room.candidateWindow()->isVisible());
    QVERIFY(!room.settingsWindow()->isVisible());
    // Closed during its drawing: no question was asked, and a paper not drawn whole is not described.
    for (const auto& shown : dialogs.shown) {
        QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
        QVERIFY(shown.caption != QString("试卷描述"));
    }
    // The exam window is gone with its exam; the practice window is active once.
    QTRY_VERIFY(!exam);
    QTRY_COMPARE(practice.pagesBuilt(), pagesBefore + 1);
    QTest::qWait(100);
    QCOMPARE(practice.pagesBuilt(), pagesBefore + 1);
}

void ExamEntryTest::settingsLeftByItsCloseBoxEndTheChain_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Esc in a count field") << true;
}

void ExamEntryTest::settingsLeftByItsCloseBoxEndTheChain()
{
    QFETCH(bool, escape);
    ScriptedDialogs dialogs;
    Practice setUp;
    PracticeWindow& practice = setUp.window;
    TestFolder& folder = setUp.folder;
    ExamRoom& room = setUp.room;
    bool loginShown = false;
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) {
        retype(static_cast<ExamSettingsWindow*>(w)->field(1), "5");
        click(w, "saveButton");
        if (escape)
            QTest::keyClick(static_cast<ExamSettingsWindow*>(w)->field(1), Qt::Key_Escape);
        else
            w->close();
    });
    script.then("loginScreen", [&](QWidget* w) {
        loginShown = true;
        w->close();
    });
    QTest::mouseClick(practice.findChild<QWidget*>("examRoom"), Qt::LeftButton);
    QCOMPARE(script.waitingFor(), QString("loginScreen"));
    QVERIFY(!loginShown);
    QCOMPARE(dialogs.texts(), QStringList{"设置成功！"});
}

void ExamEntryTest::exitFromTheLoginScreenReturnsToPractice()
{
    Practice setUp;
    PracticeWindow& practice = setUp.window;
    TestFolder& folder = setUp.folder;
    ExamRoom& room = setUp.room;
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) { click(w, "enterButton"); });
    script.then("loginScreen", [&](QWidget* w) {
        QCOMPARE(w->geometry(), w->screen()->geometry());
        QCOMPARE(w->findChild<QLineEdit*>("admissionNumber")->text(), QString("00000000001"));
        click(w, "leaveButton");
    });
    QTest::mouseClick(practice.findChild<QWidget*>("mockExam"), Qt::LeftButton);
    QVERIFY(roadEnded(script));
    // Leaving before the exam changes nothing in the settings.
    QCOMPARE(settingsRows(folder), (QStringList{"20/12", "0/", "0/", "2/"}));
}

void ExamEntryTest::typedAdmissionNumberIsTheCandidates()
{
    ScriptedDialogs dialogs;
    Practice setUp;
    QString login, candidateTitle, detail, header;
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) { click(w, "enterButton"); });
    script.then("loginScreen", [&](QWidget* w) {
        login = w->windowTitle();
        retype(w->findChild<QLineEdit*>("admissionNumber"), "12345678901");
        click(w, "loginButton");
    });
    script.then("candidateScreen", [&](QWidget* w) {
        candidateTitle = w->windowTitle();
        detail = w->findChild<QLabel*>("detail3")->text();
        click(w, "startButton");
    });
    QPointer<ExamWindow> exam;
    script.then("examWindow", [&](QWidget* w) { exam = static_cast<ExamWindow*>(w); });
    QTest::mouseClick(setUp.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
    // The header names the paper's units once it is drawn.
    QTRY_VERIFY_WITH_TIMEOUT(exam && exam->findChild<QLabel*>("roomText")->text().contains("科目"), 20000);
    header = exam->findChild<QLabel*>("roomText")->text();
    systemClick(exam->captionBar()->findChild<QToolButton*>("closeBox"));
    QVERIFY2(roadEnded(script), qPrintable("stuck before " + script.waitingFor()));
    QCOMPARE(login, QStringLiteral("考生登录"));
    QCOMPARE(candidateTitle, QStringLiteral("考生信息"));
    QCOMPARE(detail, QStringLiteral("准考证号：12345678901"));
    QVERIFY2(header.contains("准考证号：12345678901"), qPrintable(header));
    // The bank's one unit is what this paper draws from.
    QVERIFY2(header.contains("科目：根") && !header.contains("相关专业知识"), qPrintable(header));
}

void ExamEntryTest::clockCountsDownToZeroAndStops()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    QStringList shown;
    {
        ExamWindow exam(practice, &practice);
        QCOMPARE(exam.clock()->interval(), 60 * 1000);
        QVERIFY(!exam.clock()->isActive());
        exam.show();
        QVERIFY(exam.clock()->isActive());
        // A minute goes by in a millisecond here; the label reads the same minutes.
        exam.clock()->setInterval(1);
        connect(exam.clock(), &QTimer::timeout, &exam, [&] { shown.append(exam.label(ExamWindow::Label::MinutesLeft)->text()); });
        // A modal window over the exam does not hold the clock.
        {
            QDialog box(&exam);
            const int before = shown.size();
            connect(exam.clock(), &QTimer::timeout, &box, [&] {
                if (shown.size() >= before + 5)
                    box.accept();
            });
            QCOMPARE(box.exec(), int(QDialog::Accepted));
            QVERIFY(shown.size() >= before + 5);
        }
        QTRY_VERIFY(!exam.clock()->isActive());
        QTest::qWait(30);
        QCOMPARE(exam.label(ExamWindow::Label::MinutesLeft)->text(), QString("0"));
    }
    QStringList expected;
    for (int minutes = 89; minutes >= 0; --minutes)
        expected.append(QString::number(minutes));
    QCOMPARE(shown, expected);

    ExamWindow next(practice, &practice);
    next.show();
    QCOMPARE(next.label(ExamWindow::Label::MinutesLeft)->text(), QString("90"));
    QVERIFY(next.clock()->isActive());
}

void ExamEntryTest::windowCannotBeMovedRestoredOrLeftByEscape()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    ExamWindow exam(practice, &practice);
    exam.show();
    const QRect whole = exam.screen()->geometry();
    QCOMPARE(exam.geometry(), whole);

    QWidget* caption = exam.captionBar();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mouseMove(caption, QPoint(400, 200));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(400, 200));
    QTest::mouseDClick(caption, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::keyClick(&exam, Qt::Key_Escape);
    QCOMPARE(exam.geometry(), whole);
    QVERIFY(exam.isVisible());

    // Whatever moves, shrinks or minimizes it, the window goes back to cover the screen.
    exam.move(whole.topLeft() + QPoint(60, 40));
    QTRY_COMPARE(exam.geometry(), whole);
    exam.resize(500, 400);
    QTRY_COMPARE(exam.geometry(), whole);
    exam.showMinimized();
    QTRY_COMPARE(exam.windowState(), Qt::WindowNoState);
    QCOMPARE(exam.geometry(), whole);
}

void ExamEntryTest::layoutOfTheExamWindow()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    ExamWindow exam(practice, &practice);
    exam.show();
    QCOMPARE(exam.windowTitle(), QString("人机对话"));
    QCOMPARE(exam.findChild<QWidget*>("topStrip")->height(), 88);
    QCOMPARE(exam.findChild<QWidget*>("bottomStrip")->height(), 132);
    QCOMPARE(exam.answerScroll()->width(), 247);
    QCOMPARE(exam.answerScroll()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    struct Place {
        const char* name;
        int x;
    } buttons[] = {{"previousButton", 30}, {"nextButton", 178}, {"calculatorButton", 326}, {"submitButton", 474}};
    for (const Place& b : buttons) {
        QWidget* button = exam.findChild<QWidget*>(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->geometry(), QRect(b.x, 23, 113, 45));
    }
    // The page view takes what the strips and the column leave.
    QWidget* page = exam.findChild<QWidget*>("pageView");
    const int clientHeight = exam.height() - exam.captionBar()->height();
    QCOMPARE(page->height(), clientHeight - 88 - 132);
    QCOMPARE(page->width(), exam.width() - 247);
    const QStringList texts{exam.label(ExamWindow::Label::AnsweredLegend)->text(), exam.label(ExamWindow::Label::CurrentLegend)->text(), exam.label(ExamWindow::Label::UnansweredLegend)->text(), exam.label(ExamWindow::Label::TotalCount)->text(),
                            exam.label(ExamWindow::Label::AnsweredCount)->text(), exam.label(ExamWindow::Label::ClockText)->text(), exam.label(ExamWindow::Label::MinutesUnit)->text(), exam.label(ExamWindow::Label::MinutesLeft)->text()};
    QCOMPARE(texts, (QStringList{"已答", "在答", "未答", "/0", "0", "考试总时间是90分钟，剩余时间是：", "分钟", "90"}));
    QCOMPARE(exam.label(ExamWindow::Label::AnsweredLegend)->pos(), QPoint(59, 23));
    QCOMPARE(exam.label(ExamWindow::Label::UnansweredLegend)->pos(), QPoint(195, 23));
    QCOMPARE(exam.progressBar()->width(), 205);
    QCOMPARE(exam.label(ExamWindow::Label::ClockText)->y(), 105);
}

void ExamEntryTest::calculatorStartsAsAProcess()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    RecordingShell shell;
    PracticeWindow practice;
    ExamWindow exam(practice, &practice);
    exam.show();
    // The paper is drawn first, with its own messages.
    QTRY_VERIFY(exam.sitting()->session().drawn());
    const int messages = dialogs.shown.size();
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QCOMPARE(shell.started.size(), 1);
    QCOMPARE(shell.started.first().path, folder.path() + "calc");
    // Told to open beside the page area and to keep a link to this exam.
    QWidget* page = exam.findChild<QWidget*>("pageView");
    const QPoint corner = page->mapToGlobal(QPoint(0, 0));
    const QStringList args = shell.started.first().args;
    QCOMPARE(args.mid(0, 3), (QStringList{"--beside", QString("%1,%2,%3,%4").arg(corner.x()).arg(corner.y()).arg(page->width()).arg(page->height()), "--link"}));
    // Told what to keep clear: the answer sheet, the question's options, the buttons.
    QCOMPARE(args.size(), 6);
    QCOMPARE(args.at(4), QString("--clear"));
    QList<QRect> clear;
    for (const QString& place : args.at(5).split(';')) {
        const QStringList n = place.split(',');
        clear << QRect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt());
    }
    QCOMPARE(clear.size(), 3);
    QCOMPARE(clear.at(0), QRect(exam.answerScroll()->mapToGlobal(QPoint(0, 0)), exam.answerScroll()->size()));
    const QRect pageArea(corner, page->size());
    QVERIFY2(pageArea.contains(clear.at(1)) && clear.at(1).width() > 20 && clear.at(1).height() > 40, qPrintable(args.at(5)));
    QVERIFY(clear.at(2).contains(QRect(exam.submitButton()->mapToGlobal(QPoint(0, 0)), exam.submitButton()->size())));
    // Where the calculator opens on this screen covers neither the sheet nor the options.
    CalcWindow calculator;
    const QRect screen = exam.screen()->availableGeometry();
    const QRect opened(CalcWindow::keepingClear(pageArea, clear, calculator.size() + QSize(8, 28), screen), calculator.size() + QSize(8, 28));
    QVERIFY(!opened.intersects(clear.at(0)));
    QVERIFY(!opened.intersects(clear.at(1)));
    // A second press while it is starting starts no second one.
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QCOMPARE(shell.started.size(), 1);
    QVERIFY(exam.isVisible());
    QVERIFY(exam.clock()->isActive());
    QCOMPARE(dialogs.shown.size(), messages);
}

void ExamEntryTest::missingCalculatorShowsNothing()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    QVERIFY(!QFile::exists(folder.path() + "calc"));
    PracticeWindow practice;
    ExamWindow exam(practice, &practice);
    exam.show();
    QTRY_VERIFY(exam.sitting()->session().drawn());
    const int messages = dialogs.shown.size();
    const auto shownWindows = [] {
        int count = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() ? 1 : 0;
        return count;
    };
    const int before = shownWindows();
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(dialogs.shown.size(), messages);
    QVERIFY(exam.isVisible());
    QCOMPARE(shownWindows(), before);
}

// The process ids of the calculators started from the program folder.
QStringList calculatorsRunning(const QString& folder)
{
    QStringList pids;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs))
        if (QFileInfo("/proc/" + pid + "/exe").symLinkTarget() == folder + "calc")
            pids.append(pid);
    return pids;
}

void ExamEntryTest::calculatorIsOneProgramEndingWithTheExam()
{
    TestFolder folder(bank(kFourRows));
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/calc", folder.path() + "calc"));
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    auto exam = std::make_unique<ExamWindow>(practice, &practice);
    exam->show();
    QTRY_VERIFY(exam->sitting()->session().drawn());
    QTest::mouseClick(exam->calculatorButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(calculatorsRunning(folder.path()).size(), 1, 20000);
    const QStringList first = calculatorsRunning(folder.path());
    // Linked once it runs: the next presses bring that same one to the front.
    QTest::qWait(1500);
    QTest::mouseClick(exam->calculatorButton(), Qt::LeftButton);
    QTest::qWait(1500);
    QTest::mouseClick(exam->calculatorButton(), Qt::LeftButton);
    QTest::qWait(1500);
    QCOMPARE(calculatorsRunning(folder.path()), first);
    QVERIFY(exam->isVisible());
    exam->close();
    QTRY_VERIFY_WITH_TIMEOUT(calculatorsRunning(folder.path()).isEmpty(), 20000);
}

// The candidate moves the calculator, closes it and presses 计算器 again: it is back where
// it was left, not where it first opened.
void ExamEntryTest::calculatorKeepsItsPlaceForTheExam()
{
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    RecordingShell shell;
    PracticeWindow practice;
    ExamWindow exam(practice, &practice);
    exam.show();
    QTRY_VERIFY(exam.sitting()->session().drawn());
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QCOMPARE(shell.started.size(), 1);
    // The calculator the exam started, run here as its program runs it.
    CalcWindow calculator;
    CalcLink link(calculator, QStringList{"calc"} + shell.started.first().args);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    const QPoint opened = calculator.frameGeometry().topLeft();
    // Moved as the window manager moves a window dragged by its title.
    const QPoint moved = opened - QPoint(120, 90);
    calculator.windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(calculator.frameGeometry().topLeft(), moved);
    calculator.close();
    QVERIFY(calculator.isHidden());
    // Once linked, the press brings that calculator back.
    QTRY_VERIFY(exam.calculatorProgram()->linked());
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QTRY_VERIFY(calculator.isVisible());
    QCOMPARE(calculator.frameGeometry().topLeft(), moved);
    QCOMPARE(shell.started.size(), 1);
    // Closed and brought back once more, it stays where it was left.
    calculator.close();
    QTest::mouseClick(exam.calculatorButton(), Qt::LeftButton);
    QTRY_VERIFY(calculator.isVisible());
    QCOMPARE(calculator.frameGeometry().topLeft(), moved);
}

void ExamEntryTest::drawingNoticePlacement_data()
{
    QTest::addColumn<bool>("fromEntry");
    QTest::newRow("after the entry screens: over the exam window") << true;
    QTest::newRow("a resumed exam: over the practice window") << false;
}

void ExamEntryTest::drawingNoticePlacement()
{
    QFETCH(bool, fromEntry);
    TestFolder folder(bank(kFourRows));
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    practice.show();
    practice.move(70, 30);
    ExamWindow exam(practice, &practice);
    exam.setOpenedFromEntry(fromEntry);
    exam.show();
    exam.showDrawingNotice();
    DrawingNotice* notice = exam.drawingNotice();
    QVERIFY(notice && notice->isVisible());
    const QPoint base = fromEntry ? exam.frameGeometry().topLeft() : practice.frameGeometry().topLeft();
    QCOMPARE(notice->pos(), base + QPoint(165, 350));
    QCOMPARE(notice->size(), QSize(685, 97));
    exam.hideDrawingNotice();
    QVERIFY(!exam.drawingNotice());
}

void ExamEntryTest::twoExamsInARow()
{
    ScriptedDialogs dialogs;
    Practice setUp;
    for (int exam = 1; exam <= 2; ++exam) {
        int loginClicks = 0;
        bool drawn = false;
        ModalScript script;
        script.then("examSettingsWindow", [&](QWidget* w) { click(w, "enterButton"); });
        script.then("loginScreen", [&](QWidget* w) {
            // One click on "登录考场", as a candidate gives it; a second one only if the first was lost.
            click(w, "loginButton");
            ++loginClicks;
            if (QApplication::activeModalWidget() == w) {
                click(w, "loginButton");
                ++loginClicks;
            }
        });
        script.then("candidateScreen", [&](QWidget* w) { click(w, "startButton"); });
        script.then("examWindow", [&](QWidget* w) {
            auto* window = static_cast<ExamWindow*>(w);
            QTRY_VERIFY(window->sitting()->session().drawn());
            drawn = true;
            systemClick(window->captionBar()->findChild<QToolButton*>("closeBox"));
        });
        QTest::mouseClick(setUp.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
        QVERIFY2(roadEnded(script), qPrintable(QString("exam %1 stuck before %2").arg(exam).arg(script.waitingFor())));
        QVERIFY(drawn);
        QCOMPARE(loginClicks, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// Clicks that reach the windows beneath the exam, as a window system that ignored the
// exam's modality would deliver them: no second road, no second exam, the paper stays.
void ExamEntryTest::clicksBeneathTheOpenExamStartNothing()
{
    ScriptedDialogs dialogs;
    Practice setUp;
    ExamRoom& room = setUp.room;
    QPointer<ExamWindow> exam;
    QSet<QWidget*> otherExams;
    bool settingsAgain = false;
    QString paperBefore, paperAfter;
    int messagesBefore = -1, messagesAfter = -1;
    // Whatever such a click opens is seen and closed.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!exam || !w->isVisible())
                continue;
            if (w->objectName() == "examSettingsWindow") {
                settingsAgain = true;
                w->close();
            } else if (w->objectName() == "examWindow" && w != exam) {
                otherExams.insert(w);
                w->close();
            }
        }
    });
    watch.start(10);
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) { click(w, "enterButton"); });
    script.then("loginScreen", [&](QWidget* w) { click(w, "loginButton"); });
    script.then("candidateScreen", [&](QWidget* w) { click(w, "startButton"); });
    script.then("examWindow", [&](QWidget* w) {
        exam = static_cast<ExamWindow*>(w);
        QTRY_VERIFY(exam->sitting()->session().drawn());
        paperBefore = setUp.folder.scalar("select count(*) || ':' || coalesce(group_concat(id || '=' || tid, ' '), '') from sj");
        messagesBefore = dialogs.shown.size();
        QTest::mouseClick(setUp.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
        QTest::mouseClick(setUp.window.findChild<QWidget*>("examRoom"), Qt::LeftButton);
        QTest::mouseClick(room.candidateWindow()->findChild<QWidget*>("startButton"), Qt::LeftButton);
        QTest::mouseClick(room.loginWindow()->findChild<QWidget*>("loginButton"), Qt::LeftButton);
        QTest::qWait(100);
        messagesAfter = dialogs.shown.size();
        paperAfter = setUp.folder.scalar("select count(*) || ':' || coalesce(group_concat(id || '=' || tid, ' '), '') from sj");
        QCOMPARE(QApplication::activeModalWidget(), exam.data());
        systemClick(exam->captionBar()->findChild<QToolButton*>("closeBox"));
    });
    QTest::mouseClick(setUp.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
    QVERIFY2(roadEnded(script), qPrintable("stuck before " + script.waitingFor()));
    QVERIFY(!settingsAgain);
    QVERIFY(otherExams.isEmpty());
    QCOMPARE(messagesAfter, messagesBefore);
    QVERIFY(!paperBefore.isEmpty());
    QCOMPARE(paperAfter, paperBefore);
    QTRY_VERIFY(!exam);
}

void ExamEntryTest::fiftyExamWindowsOpenAndClose()
{
    ScriptedDialogs dialogs;
    Practice setUp;
    CandidateScreen& candidate = *setUp.room.candidateWindow();
    for (int round = 0; round < 50; ++round) {
        ModalScript script;
        script.then("candidateScreen", [&](QWidget* w) { click(w, "startButton"); });
        // Closed at every stage: during the drawing, once drawn, with its first page on show.
        // The check runs from a timer and never waits, as the drawing may be running beneath it.
        bool closed = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            auto* window = qobject_cast<ExamWindow*>(QApplication::activeModalWidget());
            if (closed || !window || !window->isVisible())
                return;
            const bool ready[] = {true, window->sitting()->session().drawn(), !window->sitting()->session().currentTid().isEmpty()};
            if (!ready[round % 3])
                return;
            closed = true;
            systemClick(window->captionBar()->findChild<QToolButton*>("closeBox"));
        });
        watch.start(10);
        candidate.exec();
        QVERIFY2(script.finished() && closed, qPrintable(QString("round %1 stuck before %2").arg(round).arg(script.waitingFor())));
    }
    // Let the engine finish whatever the last windows left behind.
    QTest::qWait(500);
}

void ExamEntryTest::presetPaperFromOneUnit()
{
    ScriptedDialogs dialogs;
    Practice practice(twoUnits());
    smallPreset(practice.folder);
    QStringList units;
    QString drawn, clock, total, fromOtherUnits, presetText;
    bool fieldWaits = false;
    ModalScript script;
    script.then("examSettingsWindow", [&](QWidget* w) {
        auto* settingsWindow = static_cast<ExamSettingsWindow*>(w);
        for (int k = 0; k < settingsWindow->unitBox()->count(); ++k)
            units << settingsWindow->unitBox()->itemText(k);
        presetText = settingsWindow->presetBox()->text();
        chooseByClicks(settingsWindow->unitBox(), "第二单元");
        tickBox(settingsWindow->presetBox());
        fieldWaits = !settingsWindow->field(1)->isEnabled();
        click(w, "enterButton");
    });
    script.then("loginScreen", [&](QWidget* w) { click(w, "loginButton"); });
    script.then("candidateScreen", [&](QWidget* w) { click(w, "startButton"); });
    script.then("examWindow", [&](QWidget* w) {
        auto* exam = static_cast<ExamWindow*>(w);
        // Read once the paper is up and the letter keys listen; a wait in here would hold
        // the drawing, which runs beneath this step.
        auto* poll = new QTimer(exam);
        connect(poll, &QTimer::timeout, exam, [&, exam, poll] {
            if (ExamKeys::installCount() == 0)
                return;
            poll->stop();
            TestFolder& folder = practice.folder;
            drawn = folder.scalar("select group_concat(lx || ':' || n, ' ') from (select lx, count(*) as n from sj group by lx order by lx)");
            fromOtherUnits = folder.scalar("select count(*) from sj join question on question.id = sj.tgid "
                                           "join readtext on readtext.id = question.readtextid where readtext.treeid <> 12");
            clock = exam->label(ExamWindow::Label::ClockText)->text() + exam->label(ExamWindow::Label::MinutesLeft)->text();
            total = exam->label(ExamWindow::Label::TotalCount)->text();
            systemClick(exam->captionBar()->findChild<QToolButton*>("closeBox"));
        });
        poll->start(20);
    });
    QTest::mouseClick(practice.window.findChild<QWidget*>("mockExam"), Qt::LeftButton);
    QVERIFY2(roadEnded(script), qPrintable("stuck before " + script.waitingFor()));
    QCOMPARE(units, (QStringList{"全部科目", "根", "第二单元"}));
    QCOMPARE(presetText, QStringLiteral("按真实考试组卷（10 题，45 分钟）"));
    QVERIFY(fieldWaits);
    // 6 single, 2 multiple and one case text of two questions, all from 第二单元.
    QCOMPARE(drawn, QString("a1:6 a2:2 a3:2"));
    QCOMPARE(fromOtherUnits, QString("0"));
    QCOMPARE(total, QString("/10"));
    QCOMPARE(clock, QString("考试总时间是45分钟，剩余时间是：45"));
    // The choice is kept; the counts of the candidate's own are untouched.
    QCOMPARE(practice.folder.scalar("select unit || ':' || preset from ts_paper"), QString("10:1"));
    QCOMPARE(settingsRows(practice.folder), (QStringList{"12/12", "0/", "0/", "2/"}));
    // No question was asked on the way: 第二单元 holds the paper.
    for (const auto& shown : dialogs.shown)
        QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
}

void ExamEntryTest::unitWithTooFewQuestionsSaysHowMany_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("entered");
    QTest::newRow("否 stays in the settings") << int(Qt::Key_N) << false;
    QTest::newRow("是 goes on with what there is") << int(Qt::Key_Y) << true;
}

void ExamEntryTest::unitWithTooFewQuestionsSaysHowMany()
{
    QFETCH(int, key);
    QFETCH(bool, entered);
    TestFolder folder(bank(twoUnits()));
    smallPreset(folder);
    ExamSettingsWindow settingsWindow(nullptr);
    settingsWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settingsWindow));
    chooseByClicks(settingsWindow.unitBox(), "根");
    tickBox(settingsWindow.presetBox());
    QVERIFY(settingsWindow.presetBox()->isChecked());
    MessageBoxCloser closer{Qt::Key(key)};
    click(&settingsWindow, "enterButton");
    // 根 holds one single and one multiple question and the case of two.
    QTRY_COMPARE(closer.texts(), QStringList{"科目「根」的试题不够组成这份试卷：需要 10 题，最多只能抽出 4 题（单项选择题 1 题、多项选择题 1 题、"
                                             "案例分析题 2 题）。是否仍用这些试题组卷？"});
    QCOMPARE(settingsWindow.entered(), entered);
    QCOMPARE(settingsWindow.isVisible(), !entered);
}

KAIVORA_TEST_MAIN(ExamEntryTest)
#include "test_exam_entry.moc"

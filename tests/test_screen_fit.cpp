// Every window of the running program opens inside the screen's available area at the
// scalings candidates use. The program runs in a process of its own, started with
// QT_SCALE_FACTOR on a 1600 × 900 screen of the offscreen platform.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "app/program.h"
#include "exam/entry_screens.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {
constexpr char kChild[] = "KAIVORA_SCREEN_FIT_CHILD";

QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3) + question(1, 1, "题")
        + options(1, 1, 4) + "insert into kemu (ID, mz) values ('主管药师', 'yx'); insert into geshu values ('1');";
}

QString describe(const QRect& box)
{
    return QStringLiteral("%1x%2+%3+%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
}

// Looks at every window of the program as it comes up, then closes it with Esc as a
// candidate would; the practice window stays.
class WindowWatch : public QObject {
public:
    QStringList seen;
    QStringList outside;

    WindowWatch()
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] { look(); });
        poll->start(50);
    }

private:
    void look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                open_.removeAll(window);
                continue;
            }
            if (open_.contains(window) || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
                continue;
            open_.append(window);
            const QString name = QString::fromLatin1(window->metaObject()->className());
            const QRect frame = window->frameGeometry();
            const QRect area = window->screen()->availableGeometry();
            seen << name;
            const QString line = name + QLatin1Char(' ') + describe(frame) + QStringLiteral(" in ") + describe(area);
            std::printf("window %s\n", qPrintable(line));
            std::fflush(stdout);
            if (!area.contains(frame))
                outside << line;
            if (name != QLatin1String("PracticeWindow"))
                QTimer::singleShot(100, window, [window] { QTest::keyClick(window, Qt::Key_Escape); });
        }
    }

    QList<QWidget*> open_;
};

PracticeWindow* practiceWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<PracticeWindow*>(window))
            return form;
    return nullptr;
}

// The program's test in a process of its own on a screen of the given size and scaling;
// its output, and whether it ended well.
QString runOnScreen(const QSize& screen, const QString& scale, const char* test, bool* passed)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    config.open(QIODevice::WriteOnly);
    config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert(kChild, "1");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(test)});
    *passed = program.waitForFinished(240000) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    qInfo().noquote() << out;
    return out;
}

// What of the screen a candidate cannot see or reach: a part of it off the screen, a field
// or button another widget lies over.
QStringList outOfReach(QWidget* screen)
{
    QStringList faults;
    const QRect seen = screen->screen()->geometry();
    if (screen->geometry() != seen)
        faults << QStringLiteral("%1 covers %2, not the screen %3").arg(screen->objectName(), describe(screen->geometry()), describe(seen));
    for (QWidget* part : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part->isHidden())
            continue;
        if (!screen->rect().contains(part->geometry()))
            faults << QStringLiteral("%1 at %2 off %3").arg(part->objectName(), describe(part->geometry()), describe(screen->rect()));
        if ((qobject_cast<QPushButton*>(part) || qobject_cast<QLineEdit*>(part)) && screen->childAt(part->geometry().center()) != part)
            faults << QStringLiteral("%1 lies under another widget").arg(part->objectName());
    }
    return faults;
}

// The pictures that open a window of their own, one after the other, then the end.
void clickInTurn(QStringList pictures)
{
    PracticeWindow* form = practiceWindow();
    if (!form) {
        QTimer::singleShot(100, [pictures] { clickInTurn(pictures); });
        return;
    }
    if (pictures.isEmpty()) {
        form->close();
        return;
    }
    const QString name = pictures.takeFirst();
    QTest::mouseClick(form->findChild<PictureButton*>(name), Qt::LeftButton);
    QTimer::singleShot(600, [pictures] { clickInTurn(pictures); });
}
}

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void windowsInsideTheScreen_data();
    void windowsInsideTheScreen();
    void runningProgram();
    void entryScreensOnShortScreens_data();
    void entryScreensOnShortScreens();
    void entryScreens();
};

void ScreenFitTest::windowsInsideTheScreen_data()
{
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1", "1.25", "1.5", "2"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

void ScreenFitTest::windowsInsideTheScreen()
{
    QFETCH(QString, scale);
    if (qEnvironmentVariableIsSet(kChild))
        QSKIP("the program's own process");
    bool passed = false;
    const QString out = runOnScreen({1600, 900}, scale, "runningProgram", &passed);
    QVERIFY(passed);
    // The practice window's own size at 100 %, and the screen seen through the scaling.
    const QString screen = QStringLiteral("%1x%2+0+0").arg(qRound(1600 / scale.toDouble())).arg(qRound(900 / scale.toDouble()));
    QVERIFY2(out.contains(QStringLiteral(" in ") + screen), qPrintable(screen));
    if (scale == "1")
        QVERIFY(out.contains("window PracticeWindow 1007x551+288+66 in"));
}

void ScreenFitTest::runningProgram()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("runs in a process of its own, started by windowsInsideTheScreen");
    TestFolder folder(bank());
    QFile::copy(QStringLiteral(KAIVORA_PROGRAM_DIR "/hlp.html"), folder.path() + "hlp.html");
    WindowWatch watch;
    // The wrong-question bank and its message, the exam settings, backup, restore, the
    // study record, the help window and the exit question.
    const QStringList pictures{"wrongBank", "mockExam", "backup", "restore", "studyRecord", "help", "close"};
    QTimer::singleShot(0, [pictures] { clickInTurn(pictures); });
    QCOMPARE(Program::run(*qApp), 0);
    QVERIFY2(watch.outside.isEmpty(), qPrintable(watch.outside.join('\n')));
    for (const char* name : {"PracticeWindow", "WrongBankWindow", "QMessageBox", "ExamSettingsWindow", "BackupWindow", "RestoreWindow", "StudyRecordWindow", "HelpWindow"})
        QVERIFY2(watch.seen.contains(QString::fromLatin1(name)), name);
}

void ScreenFitTest::entryScreensOnShortScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::newRow("1600 × 900 at 200 %: 800 × 450") << QSize(1600, 900) << "2";
    QTest::newRow("1366 × 768 at 150 %: 910 × 512") << QSize(1366, 768) << "1.5";
    QTest::newRow("1024 × 768 as designed") << QSize(1024, 768) << "1";
}

// The exam's login and candidate screens keep the number field and their buttons on the
// screen and free to click, however short the screen.
void ScreenFitTest::entryScreensOnShortScreens()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    if (qEnvironmentVariableIsSet(kChild))
        QSKIP("the program's own process");
    bool passed = false;
    const QString out = runOnScreen(screen, scale, "entryScreens", &passed);
    QVERIFY(passed);
    QVERIFY2(out.contains("candidate screen started the exam"), qPrintable(out));
}

void ScreenFitTest::entryScreens()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("runs in a process of its own, started by entryScreensOnShortScreens");
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    PracticeWindow practice;
    auto* login = new LoginScreen(&practice);
    auto* candidate = new CandidateScreen(practice, &practice);
    login->setCandidateWindow(candidate);
    candidate->setLoginWindow(login);
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    std::printf("login screen %s\n", qPrintable(describe(login->geometry())));
    const QStringList loginFaults = outOfReach(login);
    QVERIFY2(loginFaults.isEmpty(), qPrintable(loginFaults.join('\n')));
    QTest::mouseClick(login->findChild<QPushButton*>("loginButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(candidate));
    const QStringList candidateFaults = outOfReach(candidate);
    QVERIFY2(candidateFaults.isEmpty(), qPrintable(candidateFaults.join('\n')));
    QTest::mouseClick(candidate->findChild<QPushButton*>("startButton"), Qt::LeftButton);
    QTRY_VERIFY(candidate->findChild<QDialog*>("examWindow"));
    std::printf("candidate screen started the exam\n");
    std::fflush(stdout);
}

KAIVORA_TEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"

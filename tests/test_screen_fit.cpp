// Every window of the running program opens inside the screen's available area at the
// scalings candidates use. The program runs in a process of its own, started with
// QT_SCALE_FACTOR on a 1600 × 900 screen of the offscreen platform.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "app/program.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QFile>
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
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert(kChild, "1");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {"runningProgram"});
    QVERIFY(program.waitForFinished(240000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    qInfo().noquote() << out;
    QCOMPARE(program.exitCode(), 0);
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

KAIVORA_TEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"

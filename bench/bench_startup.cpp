// Start-up to the first page on show (the program's ready file), on the demo bank and
// on synthetic banks of about 20,000 and 200,000 questions, against a bare page view
// loading the same page until it is painted.
#include "app/practice_window.h"
#include "app/program.h"
#include "bench_support.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "synthetic_bank.h"
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kRuns = 5;

// Runs the program until its ready file appears; saves the page then on show as static.
double startToPage(const QString& folder, const QString& staticPath)
{
    const QString ready = folder + QStringLiteral("/ready");
    QFile::remove(ready);
    qputenv("KAIVORA_READY_FILE", ready.toUtf8());
    QElapsedTimer clock;
    double ms = 0;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ms > 0 || !QFile::exists(ready))
            return;
        ms = clock.nsecsElapsed() / 1e6;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("PracticeWindow") && window->isVisible()) {
                if (!staticPath.isEmpty())
                    bench::saveStatic(static_cast<PracticeWindow*>(window)->page(), staticPath);
                window->close();
            }
    });
    poll.start();
    clock.start();
    Program::run(*qApp);
    qunsetenv("KAIVORA_READY_FILE");
    return ms;
}

void compare(const QString& name, TestFolder& folder)
{
    const QString staticPath = folder.path() + QStringLiteral("/first.html");
    startToPage(folder.path(), staticPath); // warm-up, and the page to compare with
    bench::BareView bare;
    bare.showPainted(staticPath); // warm-up
    bare.window.hide();
    QList<double> program, plain;
    for (int i = 0; i < kRuns; ++i) {
        program << startToPage(folder.path(), QString());
        // A new bare view each time, as the program makes a new window.
        bench::BareView fresh;
        plain << bench::timed([&] { fresh.showPainted(staticPath); });
    }
    const double a = bench::median(program), b = bench::median(plain);
    std::printf("%s: %s questions; median_start_to_page_ms=%.1f median_bare_page_ms=%.1f ratio_start_to_page_vs_bare=%.2f\n",
                qPrintable(name), qPrintable(folder.scalar(QStringLiteral("select count(*) from question"))), a, b, a / b);
    std::fflush(stdout);
}

void synthetic(const QString& name, int questionsPerChapter)
{
    TestFolder folder;
    SyntheticBank bank;
    bank.questionsPerChapter = questionsPerChapter;
    bank.generate(folder.db());
    // The program meets a bank at rest, not one another connection still holds open.
    folder.db().close();
    compare(name, folder);
}
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    {
        TestFolder folder;
        // The test's own copy of the demo bank.
        folder.db().close();
        QFile::remove(folder.bankPath());
        QFile::copy(QStringLiteral(KAIVORA_PROGRAM_DIR "/Data/med.db"), folder.bankPath());
        compare(QStringLiteral("demo"), folder);
    }
    synthetic(QStringLiteral("synthetic_20k"), 38);
    synthetic(QStringLiteral("synthetic_200k"), 380);
    return 0;
}

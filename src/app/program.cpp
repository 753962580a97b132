#include "app/program.h"
#include "app/practice_window.h"
#include "book/book_room.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "platform/screen_fit.h"
#include "platform/toolkit_language.h"
#include "platform/widget_environment.h"
#include "drill/drill_room.h"
#include "exam/exam_room.h"
#include "import/import_room.h"
#include "practice/practice_room.h"
#include "practice/wrong_bank_window.h"
#include "record/record_room.h"
#include "review/review_room.h"
#include "selftest/selftest_room.h"
#include "support/feedback_window.h"
#include "support/support_room.h"
#include "sync/sync_room.h"
#include "platform/single_program.h"
#include "store/bank_connection.h"
#include "store/bank_schema.h"
#include "store/data_folder.h"
#include "store/error.h"
#include "store/part_file.h"
#include "store/program_folder.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <unistd.h>

namespace Program {
Windows::Windows()
    : practiceWindow(new PracticeWindow)
{
    // The rooms make their start-up windows in the program's creation order:
    // the exam entry, the feedback and backup windows, then the wrong-question bank.
    rooms.push_back(std::make_unique<ExamRoom>(*practiceWindow));
    auto supportRoom = std::make_unique<SupportRoom>(*practiceWindow);
    support = supportRoom.get();
    rooms.push_back(std::move(supportRoom));
    auto practiceRoom = std::make_unique<PracticeRoom>(*practiceWindow);
    practice = practiceRoom.get();
    rooms.push_back(std::move(practiceRoom));
    // Error reports: the page's links open the support room's window, whose rows
    // carry the practice window's subject.
    support->feedbackWindow()->setSubject(practiceWindow->subjectLabel());
    practice->commandChannel().setFeedbackForm(support->feedbackWindow());
    rooms.push_back(std::make_unique<SelfTestRoom>(*practiceWindow));
    rooms.push_back(std::make_unique<RecordRoom>(*practiceWindow));
    rooms.push_back(std::make_unique<ReviewRoom>(*practiceWindow));
    rooms.push_back(std::make_unique<DrillRoom>(*practiceWindow));
    // The printed book is asked for from the wrong-question bank window and the collection views.
    auto bookRoom = std::make_unique<BookRoom>(*practiceWindow);
    book = bookRoom.get();
    rooms.push_back(std::move(bookRoom));
    QObject::connect(practice->wrongBankWindow(), &WrongBankWindow::printRequested, practice->wrongBankWindow(),
                     [this] { runReported([this] { book->print(QuestionBook::Collection::Wrong, practice->wrongBankWindow()); }); });
    QObject::connect(practiceWindow, &PracticeWindow::printCollectionRequested, practiceWindow,
                     [this](const QString& viewMode) { runReported([&] { book->print(BookRoom::collectionOf(viewMode), practiceWindow); }); });
    rooms.push_back(std::make_unique<ImportRoom>(*practiceWindow));
    rooms.push_back(std::make_unique<SyncRoom>(*practiceWindow));
    for (const auto& room : rooms)
        practiceWindow->plug(*room);
}

Windows::~Windows()
{
    rooms.clear();
    delete practiceWindow;
}

namespace {
void announceReady()
{
    const QString path = qEnvironmentVariable("KAIVORA_READY_FILE");
    if (path.isEmpty())
        return;
    QFile ready(path);
    if (ready.open(QIODevice::WriteOnly))
        ready.write("ready\n");
}

int claimBank(SingleProgram& single)
{
    switch (single.claimOrHandOver()) {
    case SingleProgram::Outcome::HandedOver:
        return 0;
    case SingleProgram::Outcome::Busy:
        Dialogs::instance().inform(QStringLiteral("题库正由另一个 Kaivora 使用，它没有响应：%1\n\nKaivora 无法启动。")
                                       .arg(BankConnection::bankPath()));
        return 4;
    case SingleProgram::Outcome::Claimed:
        break;
    }
    // The first start of a user copies the shipped bank into their own data folder.
    DataFolder::provideShippedBank(BankConnection::bankPath());
    return -1;
}

// A bank of an earlier release takes today's steps before any window opens it.
QString bringUpToDate()
{
    try {
        BankConnection(QStringLiteral("start-up")).open();
        return QString();
    } catch (const KaivoraError& e) {
        return QStringLiteral("题库无法更新到本程序的版本：") + e.text();
    }
}

void bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // An exam or another modal window stays on top of the practice window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
}

int run(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Kaivora"));
    app.setApplicationDisplayName(QStringLiteral("Kaivora"));
    // Without the system's translation the toolkit's buttons stay English; nothing else changes.
    ToolkitLanguage::install(app);
    ScreenFit::fitEveryWindow(app);
    app.setDesktopFileName(QStringLiteral("com.kaivora.Kaivora"));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("kaivora"), QIcon(ProgramFolder::file(QStringLiteral("icons/kaivora.png")))));
    std::unique_ptr<SingleProgram> single;
    try {
        DataFolder::resolveForThisUser();
        single = std::make_unique<SingleProgram>(BankConnection::bankPath());
        if (const int status = claimBank(*single); status >= 0)
            return status;
    } catch (const KaivoraError& e) {
        Dialogs::instance().inform(e.text() + QStringLiteral("\n\nKaivora 无法启动。"));
        return 2;
    }
    const QString bank = BankConnection::bankPath();
    PartFile::removeStale(QFileInfo(bank).absolutePath());
    QString problem = BankConnection::problemWith(bank);
    if (problem.isEmpty())
        problem = BankSchema::problemInBank(bank);
    if (problem.isEmpty())
        problem = bringUpToDate();
    if (!problem.isEmpty()) {
        Dialogs::instance().inform(problem + QStringLiteral("\n\nKaivora 无法启动。"));
        return 2;
    }
    Windows windows;
    try {
        windows.practiceWindow->buildTree();
    } catch (const std::exception& e) {
        Dialogs::instance().inform(QStringLiteral("题库无法读取：") + QString::fromStdString(e.what()) + QStringLiteral("\n\nKaivora 无法启动。"));
        return 3;
    }
    QObject::connect(single.get(), &SingleProgram::raiseRequested, windows.practiceWindow, [&windows] { bringToFront(windows.practiceWindow); });
    windows.practiceWindow->show();
    windows.practiceWindow->openFirstChapter();
    // Ready means the first page is on the screen, not merely sent to the engine.
    windows.practiceWindow->page().whenShown(announceReady);
    return app.exec();
}
}

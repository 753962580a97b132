/*
 * Starts the mock exam from the practice host and returns to it afterwards. The constructor builds
 * the login, candidate and settings screens under the host's dialog parent and links login and
 * candidate to each other. startMockExam first offers any unsubmitted exam for resuming; otherwise
 * it runs the modal settings and shows the login only if they were entered. Whichever window ends
 * the road, the login screen or a resumed exam window, leads to backToPractice, which reactivates
 * the host on a later turn of the event loop.
 */
#include "exam/exam_room.h"
#include "exam/entry_screens.h"
#include "store/exam_resume.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "exam/settings_window.h"
#include "platform/practice_host.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "store/bank_connection.h"
#include <QTimer>

ExamRoom::ExamRoom(PracticeHost& host)
    : host_(host)
{
    QWidget* parent = host.dialogParent();
    login_ = new LoginScreen(parent);
    candidate_ = new CandidateScreen(host, parent);
    settings_ = new ExamSettingsWindow(parent);
    login_->setCandidateWindow(candidate_);
    candidate_->setLoginWindow(login_);
    // The login screen closes last, by its own button or with the exam.
    QObject::connect(login_, &QDialog::finished, login_, [this] { backToPractice(); });
}

ExamRoom::~ExamRoom()
{
    // A QPointer is null for a screen already deleted elsewhere, and deleting null does nothing.
    delete settings_;
    delete candidate_;
    delete login_;
}

QVector<RoomAction> ExamRoom::actions()
{
    return {
        {Action::MockExam, [this] { startMockExam(); }},
    };
}

void ExamRoom::startMockExam()
{
    // Its screens are modal; this holds however the click came.
    if (underWay())
        return;
    if (offerResume())
        return;
    openSettings();
    // Leaving the settings without entering reactivates the practice window at once; entering
    // hands on to the login, whose finishing calls backToPractice.
    if (settings_->entered()) {
        login_->show();
        return;
    }
    host_.activated();
}

bool ExamRoom::underWay() const
{
    // A resumed exam counts only while its window still exists and is visible.
    return login_->isVisible() || (resumed_ && resumed_->isVisible());
}

void ExamRoom::backToPractice()
{
    // Once the closing window's own handling has unwound.
    QTimer::singleShot(0, login_.data(), [this] { runReported([this] { host_.activated(); }); });
}

void ExamRoom::openSettings()
{
    settings_->exec();
}

bool ExamRoom::offerResume()
{
    BankConnection bank(QStringLiteral("ExamRoom"));
    const std::optional<ExamResume::State> state = ExamResume::load(bank.open());
    // No stored state means there is nothing to resume.
    if (!state)
        return false;
    const ExamResume::Progress progress = ExamResume::progress(bank.db(), *state);
    // The connection is closed before the modal question and opened again only if the old paper
    // must be cleared.
    bank.close();
    const QString question = QStringLiteral("上次考试尚未交卷（已答 %1/%2 题，剩余 %3 分钟），是否继续？")
                                 .arg(progress.answered)
                                 .arg(progress.total)
                                 .arg(progress.minutes);
    if (Dialogs::instance().ask(question, QStringLiteral("提示"), Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes) {
        // A new paper is drawn on the usual road; the old one is not offered again.
        ExamResume::clear(bank.open());
        bank.close();
        return false;
    }
    resumed_ = new ExamWindow(host_, host_.dialogParent());
    // The saved state is handed to the window's sitting before ExamWindow::start opens the window.
    resumed_->sitting()->resumeWith(*state);
    // Closing this window returns to the practice window, just as closing the login does.
    QObject::connect(resumed_, &QDialog::finished, login_, [this] { backToPractice(); });
    ExamWindow::start(resumed_);
    return true;
}

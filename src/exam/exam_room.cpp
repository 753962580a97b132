#include "exam/exam_room.h"
#include "exam/entry_screens.h"
#include "store/exam_resume.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "exam/settings_window.h"
#include "platform/practice_host.h"
#include "platform/dialogs.h"
#include "platform/practice_state.h"
#include "platform/errors.h"
#include "store/bank_connection.h"
#include <QTimer>

ExamRoom::ExamRoom(PracticeHost& host)
    : host_(host)
{
    QWidget* parent = host.dialogParent();
    form2_ = new TForm2(parent);
    form3_ = new TForm3(host, parent);
    form6_ = new TForm6(parent);
    form2_->setCandidateWindow(form3_);
    form3_->setLoginWindow(form2_);
    // The login screen closes last, by its own button or with the exam.
    QObject::connect(form2_, &QDialog::finished, form2_, [this] {
        host_.state().examEntry = false;
        backToPractice();
    });
}

ExamRoom::~ExamRoom()
{
    delete form6_;
    delete form3_;
    delete form2_;
}

QVector<RoomAction> ExamRoom::actions()
{
    return {
        {"rjdhClick", [this] { rjdhClick(); }},
        {"NewImage6Click", [this] { NewImage6Click(); }},
    };
}

void ExamRoom::rjdhClick()
{
    // Its screens are modal; this holds however the click came.
    if (underWay())
        return;
    if (offerResume())
        return;
    host_.state().examEntry = true;
    csszClick();
    if (form6_->entered()) {
        form2_->show();
        return;
    }
    host_.activated();
}

bool ExamRoom::underWay() const
{
    return form2_->isVisible() || (resumed_ && resumed_->isVisible());
}

void ExamRoom::backToPractice()
{
    // Once the closing window's own handling has unwound.
    QTimer::singleShot(0, form2_.data(), [this] { runReported([this] { host_.activated(); }); });
}

void ExamRoom::csszClick()
{
    form6_->exec();
}

bool ExamRoom::offerResume()
{
    BankConnection bank(QStringLiteral("ExamRoom"));
    const std::optional<ExamResume::State> state = ExamResume::load(bank.open());
    if (!state)
        return false;
    const ExamResume::Progress progress = ExamResume::progress(bank.db(), *state);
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
    resumed_ = new TForm4(host_, host_.dialogParent());
    resumed_->sitting()->resumeWith(*state);
    QObject::connect(resumed_, &QDialog::finished, form2_, [this] { backToPractice(); });
    TForm4::start(resumed_);
    return true;
}

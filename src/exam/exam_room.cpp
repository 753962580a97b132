#include "exam/exam_room.h"
#include "exam/entry_screens.h"
#include "store/exam_resume.h"
#include "exam/exam_sitting.h"
#include "exam/exam_window.h"
#include "exam/settings_window.h"
#include "platform/practice_host.h"
#include "platform/dialogs.h"
#include "platform/practice_state.h"
#include "store/bank_connection.h"

ExamRoom::ExamRoom(PracticeHost& host)
    : host_(host)
{
    QWidget* parent = host.dialogParent();
    form2_ = new TForm2(parent);
    form3_ = new TForm3(host, parent);
    form4_ = new TForm4(host, parent);
    form6_ = new TForm6(parent);
    form2_->setCandidateWindow(form3_);
    form3_->setLoginWindow(form2_);
}

ExamRoom::~ExamRoom()
{
    delete form6_;
    delete form4_;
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
    if (!offerResume()) {
        host_.state().examEntry = true;
        csszClick();
        if (form6_->entered()) {
            form2_->exec();
            host_.state().examEntry = false;
        }
    }
    // The practice window is active again once the whole chain has unwound.
    host_.activated();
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
    auto* exam = new TForm4(host_, host_.dialogParent());
    exam->sitting()->resumeWith(*state);
    TForm4::run(exam);
    return true;
}

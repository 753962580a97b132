#include "selftest/selftest_room.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_guard.h"
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "platform/wrong_question_offer.h"
#include "selftest/page_grading.h"
#include "selftest/result_window.h"
#include "selftest/score_table.h"
#include "store/bank_connection.h"
#include "store/marks.h"
#include "store/study_record.h"
#include "store/view_mode.h"
#include <QScopeGuard>
#include <QtGlobal>

namespace {
constexpr int kResultDelayMs = 100;
}

SelfTestRoom::SelfTestRoom(PracticeHost& host)
    : host_(host)
{
    resultTimer_.setObjectName(QStringLiteral("resultTimer"));
    resultTimer_.setInterval(kResultDelayMs);
    QObject::connect(&resultTimer_, &QTimer::timeout, &resultTimer_, [this] { runReported([this] { showResult(); }); });
}

SelfTestRoom::~SelfTestRoom() = default;

QVector<RoomAction> SelfTestRoom::actions()
{
    return {{Action::GradePage, [this] { gradePage(); }}, {Action::AnswerAgain, [this] { answerAgain(); }}};
}

void SelfTestRoom::gradePage()
{
    bool graded = false;
    {
        PageGuard guard(host_.state());
        if (guard.refused())
            return;
        // Closing the result window must leave the graded page on show.
        host_.keepPageOnNextActivation();
        const auto closeBank = qScopeGuard([this] { host_.bank().close(); });
        try {
            const QString viewMode = host_.state().viewMode;
            // The grading's record lands with its marks and scores, or neither does.
            // A long chapter is graded by the part on show; its record is that part's.
            PageGrading(host_.bank().reopen(), host_.page(), viewMode, host_.state().chapterPart)
                .grade(host_.state().currentChapterId, [&viewMode](const QSqlDatabase& db, const GradingOutcome& outcome) {
                    StudyRecord::appendSelfTest(db, {QDateTime::currentDateTime(), outcome.chapterId.toInt(), viewMode,
                                                     StudyRecord::pageGradingScores(db)});
                });
            graded = true;
        } catch (const std::exception& e) {
            // A grading that fails ends without a word and without a result window;
            // it has written nothing.
            qWarning("page grading stopped: %s", e.what());
        }
    }
    if (graded)
        closeResultAndAskAboutWrong();
}

void SelfTestRoom::closeResultAndAskAboutWrong()
{
    {
        SelfTestResultWindow window(host_.dialogParent());
        QObject::connect(&window, &SelfTestResultWindow::activated, &resultTimer_, qOverload<>(&QTimer::start));
        result_ = &window;
        window.exec();
    }
    resultTimer_.stop();
    if (host_.state().viewMode != ViewMode::kWrong && !WrongQuestionOffer::accepted()) {
        const auto closeBank = qScopeGuard([this] { host_.bank().close(); });
        Marks::dropWrongOfLastSelfTest(host_.bank().open());
    }
    // The practice window is the active one again; grading told it to keep its page.
    host_.activated();
}

void SelfTestRoom::showResult()
{
    // Once per activation, also when the rendering fails.
    resultTimer_.stop();
    if (!result_)
        return;
    {
        const auto closeBank = qScopeGuard([this] { host_.bank().close(); });
        ScoreTable(host_.bank().reopen(), result_->page()).render();
    }
    host_.showAllAnswers();
}

void SelfTestRoom::answerAgain()
{
    if (Dialogs::instance().ask(QStringLiteral("重新答题会清除当前所选的答案，是否继续？"), QStringLiteral("提示"), Dialogs::Buttons::OkCancel)
        != Dialogs::Answer::Ok)
        return;
    host_.resetAnswerTools();
    host_.renderCurrentChapter();
}

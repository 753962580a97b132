#include "review/review_room.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "review/review_session.h"
#include "review/review_settings.h"
#include "review/review_strip.h"
#include "store/bank_connection.h"
#include "store/marks.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
// The count on the picture follows gradings, favourites and the turn of the day.
constexpr int kCountIntervalMs = 5000;
}

ReviewRoom::ReviewRoom(PracticeHost& host)
    : host_(host)
    , sitting_(host.state())
    , bank_(std::make_unique<BankConnection>(QStringLiteral("ReviewRoom")))
    , strip_(new ReviewStrip)
{
    host_.setPageStrip(strip_);
    connect(strip_, &ReviewStrip::submitClicked, this, [this] { submit(); });
    connect(strip_, &ReviewStrip::hardClicked, this, [this] { rate(fsrs::Rating::Hard); });
    connect(strip_, &ReviewStrip::easyClicked, this, [this] { rate(fsrs::Rating::Easy); });
    connect(strip_, &ReviewStrip::nextClicked, this, [this] { rate(fsrs::Rating::Good); });
    connect(strip_, &ReviewStrip::masteredClicked, this, [this] { runReported([this] { removeMastered(); }); });
    connect(strip_, &ReviewStrip::closeClicked, this, [this] { end(); });
    // Any other page in the page view ends the sitting; its ratings are stored already.
    connect(&host_.page(), &PageView::loadStarted, this, [this] {
        if (!sitting_.stepping() && session_)
            leave();
    });
    countTimer_.setInterval(kCountIntervalMs);
    connect(&countTimer_, &QTimer::timeout, this, [this] { refreshCount(); });
    countTimer_.start();
    QTimer::singleShot(0, this, [this] { refreshCount(); });
}

ReviewRoom::~ReviewRoom()
{
    qApp->removeEventFilter(this);
}

QVector<RoomAction> ReviewRoom::actions()
{
    return {{Action::DailyReview, [this] { startReview(); }}};
}

void ReviewRoom::refreshCount()
{
    // A bank that cannot be read shows no count; the practice window reports it itself.
    runSilently([this] {
        const auto closeBank = qScopeGuard([this] {
            if (!session_)
                bank_->close();
        });
        const QSqlDatabase db = bank_->open();
        dueShown_ = ReviewSchedule::dueCount(db, ReviewClock::today());
        host_.setBadge(Action::DailyReview, dueShown_ > 0 ? QString::number(dueShown_) : QString());
    });
}

void ReviewRoom::startReview()
{
    sitting_.step([this] {
        session_ = std::make_unique<ReviewSession>(bank_->reopen(), host_.page(), fsrs::Scheduler(ReviewSettings::load()));
        host_.showOtherPage();
        qApp->installEventFilter(this);
        session_->start();
    });
    showStrip();
    refreshCount();
}

void ReviewRoom::submit()
{
    if (!session_ || session_->finished() || session_->submitted())
        return;
    if (!confirmUnanswered())
        return;
    sitting_.step([this] { session_->submit(); });
    showStrip();
}

bool ReviewRoom::confirmUnanswered()
{
    int blanks = -1;
    sitting_.step([&] { blanks = session_->unanswered(); });
    if (blanks <= 0)
        return blanks == 0;
    const QString question = session_->shownCount() == 1
        ? QStringLiteral("这道题还没有作答，是否提交？")
        : QStringLiteral("还有 %1 题没有作答，是否提交？").arg(blanks);
    return Dialogs::instance().ask(question + QStringLiteral("\n未作答的试题不记入复习，下次再复习。"), QStringLiteral("提示"),
                                   Dialogs::Buttons::YesNoSafe)
        == Dialogs::Answer::Yes;
}

void ReviewRoom::rate(fsrs::Rating forRight)
{
    if (!session_ || !session_->submitted())
        return;
    sitting_.step([this, forRight] { session_->rate(forRight); });
    showStrip();
    refreshCount();
}

void ReviewRoom::removeMastered()
{
    const QSqlDatabase db = bank_->open();
    const QList<int> ids = ReviewSchedule::mastered(db);
    if (ids.isEmpty())
        return;
    const QString question = QStringLiteral("有 %1 道错题已经掌握：最近三次复习都答对，复习间隔已在 21 天以上。\n是否把它们从错题题库中移出？")
                                 .arg(ids.size());
    if (Dialogs::instance().ask(question, QStringLiteral("提示"), Dialogs::Buttons::YesNoSafe) != Dialogs::Answer::Yes)
        return;
    sql::Transaction transaction(db);
    Marks::clearWrong(db, ids);
    transaction.commit();
    showStrip();
    refreshCount();
}

void ReviewRoom::showStrip()
{
    if (!session_) {
        strip_->hide();
        return;
    }
    int mastered = 0;
    runSilently([&] { mastered = int(ReviewSchedule::mastered(bank_->open()).size()); });
    const ReviewStrip::Step step = session_->finished() ? ReviewStrip::Step::Finished
        : session_->submitted()                        ? ReviewStrip::Step::Rating
                                                       : ReviewStrip::Step::Answering;
    strip_->show(step, session_->left(), session_->rightCount() > 0, mastered);
}

void ReviewRoom::end()
{
    if (session_)
        sitting_.step([this] { session_->end(); });
    leave();
}

bool ReviewRoom::choosingInPage()
{
    // An open drop-down list keeps the focus on its drop-down.
    bool choosing = false;
    // A page that does not answer has no drop-down to choose in.
    runSilently([&] {
        choosing = host_.page().evaluate(QStringLiteral("(function(e){return !!e&&e.tagName==='SELECT';})(document.activeElement)")).toBool();
    });
    return choosing;
}

void ReviewRoom::leave()
{
    qApp->removeEventFilter(this);
    session_.reset();
    bank_->close();
    strip_->hide();
}

bool ReviewRoom::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* key = session_ ? PageSitting::keyFor(event, host_.dialogParent()) : nullptr;
    if (!key)
        return QObject::eventFilter(watched, event);
    const int k = key->key();
    const bool letter = k >= Qt::Key_A && k <= Qt::Key_O;
    const bool choosingKey = letter || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (choosingKey && !session_->finished() && choosingInPage())
        return QObject::eventFilter(watched, event);
    if (letter && !session_->submitted()) {
        sitting_.step([this, k] { session_->pressLetter(QChar(char('A' + (k - Qt::Key_A)))); });
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        session_->submitted() ? rate(fsrs::Rating::Good) : submit();
        return true;
    }
    if (k == Qt::Key_Space && session_->submitted()) {
        rate(fsrs::Rating::Good);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

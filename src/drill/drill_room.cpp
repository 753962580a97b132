#include "drill/drill_room.h"
#include "drill/drill_session.h"
#include "drill/drill_strip.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "store/bank_connection.h"
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

DrillRoom::DrillRoom(PracticeHost& host)
    : host_(host)
    , sitting_(host.state())
    , bank_(std::make_unique<BankConnection>(QStringLiteral("DrillRoom")))
    , strip_(new DrillStrip)
{
    host_.setPageStrip(strip_);
    connect(strip_, &DrillStrip::previousClicked, this, [this] { previous(); });
    connect(strip_, &DrillStrip::submitClicked, this, [this] { submit(); });
    connect(strip_, &DrillStrip::nextClicked, this, [this] { next(); });
    connect(strip_, &DrillStrip::recitingToggled, this, [this](bool on) { setReciting(on); });
    connect(strip_, &DrillStrip::closeClicked, this, [this] { leave(); });
    // Any other page in the page view ends the sitting; its answers are stored already.
    connect(&host_.page(), &PageView::loadStarted, this, [this] {
        if (!sitting_.stepping() && session_) {
            qApp->removeEventFilter(this);
            session_.reset();
            bank_->close();
            strip_->hide();
        }
    });
}

DrillRoom::~DrillRoom()
{
    qApp->removeEventFilter(this);
}

QVector<RoomAction> DrillRoom::actions()
{
    return {{Action::Drill, [this] { start(); }}};
}

void DrillRoom::start()
{
    if (host_.state().pageBusy())
        return;
    const int chapter = host_.state().currentChapterId.toInt();
    if (chapter <= 0) {
        Dialogs::instance().informInWindow(QStringLiteral("请先在左边的章节树中选择一个章节。"));
        return;
    }
    auto session = std::make_unique<DrillSession>(bank_->reopen(), host_.page(), chapter, host_.state().viewMode);
    if (session->steps() == 0) {
        bank_->close();
        Dialogs::instance().informInWindow(QStringLiteral("本章节无试题!"));
        return;
    }
    int from = session->storedPosition();
    if (from > 0 && from < session->steps()
        && Dialogs::instance().ask(QStringLiteral("上次练到第 %1 题，是否继续？").arg(from + 1), QStringLiteral("提示"), Dialogs::Buttons::YesNo)
            != Dialogs::Answer::Yes)
        from = 0;
    if (from >= session->steps())
        from = 0;
    sitting_.step([&] {
        session->setReciting(strip_->reciting());
        session_ = std::move(session);
        host_.showOtherPage();
        qApp->installEventFilter(this);
        session_->show(from);
    });
    // The keys go to the page, not to the tree or the picture clicked.
    host_.page().widget()->setFocus();
    showStrip();
}

void DrillRoom::submit()
{
    if (!session_ || session_->finished() || session_->submitted())
        return;
    sitting_.step([this] { session_->submit(); });
    showStrip();
}

void DrillRoom::next()
{
    if (!session_)
        return;
    sitting_.step([this] { session_->next(); });
    showStrip();
}

void DrillRoom::previous()
{
    if (!session_)
        return;
    sitting_.step([this] { session_->previous(); });
    showStrip();
}

void DrillRoom::setReciting(bool on)
{
    if (!session_)
        return;
    sitting_.step([this, on] { session_->setReciting(on); });
    showStrip();
}

void DrillRoom::showStrip()
{
    if (!session_) {
        strip_->hide();
        return;
    }
    QString progress;
    // The figures are a help only: a bank that cannot be read leaves them out.
    runSilently([&] {
        const auto done = session_->progress();
        if (done.done > 0)
            progress = QStringLiteral("%1 题，答对 %2 题").arg(done.done).arg(done.right);
    });
    strip_->show(session_->position() + 1, session_->steps(), session_->submitted(), session_->finished(), progress);
    host_.drillProgressChanged();
}

void DrillRoom::leave()
{
    qApp->removeEventFilter(this);
    session_.reset();
    bank_->close();
    strip_->hide();
    // Back to the chapter's own page, as the tree shows it.
    runReported([this] { host_.renderCurrentChapter(); });
}

bool DrillRoom::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* key = session_ ? PageSitting::keyFor(event, host_.dialogParent()) : nullptr;
    if (!key)
        return QObject::eventFilter(watched, event);
    // The tree keeps its own keys: arrows there move between chapters.
    if (watched->objectName() == QStringLiteral("chapterTree"))
        return QObject::eventFilter(watched, event);
    const int k = key->key();
    if (k >= Qt::Key_A && k <= Qt::Key_O) {
        sitting_.step([this, k] { session_->pressLetter(QChar(char('A' + (k - Qt::Key_A)))); });
        showStrip();
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        session_->submitted() || session_->reciting() ? next() : submit();
        return true;
    }
    if (k == Qt::Key_Right) {
        next();
        return true;
    }
    if (k == Qt::Key_Left) {
        previous();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

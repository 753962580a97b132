/*
 * Binds an ExamSession to its ExamWindow and serves as the session's ExamScreen. Window signals,
 * the four buttons, the minute clock, page input, answer-sheet cell clicks and released keys each
 * go through runReported into one session call. The screen methods write the session's results
 * back into the window's labels, progress bar, buttons and drawing notice. Members are built in
 * declaration order, so panel_ and keys_ exist before session_ is handed keys_ and this screen.
 * Closing sets closed_, which gone() reports and which stops hideDrawingNotice from reactivating a
 * window that is going.
 */
#include "exam/exam_sitting.h"
#include "exam/drawing_notice.h"
#include "exam/exam_window.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kNoticePauseMs = 500;
}

// The QObject parent is the window, so the sitting is destroyed with it. session_ is declared
// after panel_ and keys_, so both are fully built when session_ takes keys_ and *this.
ExamSitting::ExamSitting(ExamWindow& window)
    : QObject(&window)
    , window_(window)
    , panel_(window.answerColumn(), [this](const QString& caption) { runReported([&] { session_.openCell(caption); }); })
    , keys_(&window, [this](int key) { runReported([&] { session_.keyReleased(key); }); })
    , session_(window.connection(), window.page(), *this, keys_)
{
    // firstActivated comes once, from activateOnce. A state given to resumeWith before then is
    // continued; otherwise start draws a new paper.
    connect(&window, &ExamWindow::firstActivated, this, [this] {
        runReported([this] {
            if (resume_)
                session_.resume(*resume_);
            else
                session_.start();
        });
    });
    // Every answer the candidate changes is kept at once, so that a crash loses no more than that change.
    connect(&window.page(), &PageView::inputChanged, this, [this] { runReported([this] { session_.answerChanged(); }); }, Qt::QueuedConnection);
    // ExamWindow connected countDownMinute to the same timeout before creating this sitting, and
    // Qt calls slots in connection order. So minutesLeft() here already reads the decremented
    // value, e.g. 89 on the first tick of a 90-minute exam.
    connect(window.clock(), &QTimer::timeout, this, [this] { runReported([this] { session_.minutePassed(minutesLeft()); }); });
    // closing is emitted from closeExam before the bank connection and the entry chain close.
    // Removing the keys here ends listening for good.
    connect(&window, &ExamWindow::closing, this, [this] {
        closed_ = true;
        keys_.remove();
    });
    connect(window.previousButton(), &QPushButton::clicked, this, [this] { runReported([this] { session_.previousQuestion(); }); });
    connect(window.nextButton(), &QPushButton::clicked, this, [this] { runReported([this] { session_.nextQuestion(); }); });
    connect(window.submitButton(), &QPushButton::clicked, this, [this] { runReported([this] { session_.submitPaper(); }); });
    connect(window.flagButton(), &QPushButton::clicked, this, [this] { runReported([this] { session_.toggleFlag(); }); });
}

ExamSitting::~ExamSitting() = default;

// repaint paints the notice at once, before the drawing blocks the thread. The local loop then
// runs for kNoticePauseMs with user input held back, so clicks and keys are not handled during the
// pause, while timers and painting go on. The nested loop also raises the loop level that
// deleteAtLoopLevel waits on.
void ExamSitting::showDrawingNotice()
{
    window_.showDrawingNotice();
    if (DrawingNotice* notice = window_.drawingNotice())
        notice->repaint();
    // The notice stays up long enough to be read, however quick the drawing is.
    QEventLoop pause;
    QTimer::singleShot(kNoticePauseMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

// The notice is deleted, so the answer column is repainted at once to clear the area it covered.
void ExamSitting::hideDrawingNotice()
{
    window_.hideDrawingNotice();
    window_.answerColumn()->repaint();
    // The notice had the focus while it was up; the letter keys want the exam window.
    if (!closed_)
        window_.activateWindow();
}

void ExamSitting::showSheet(AnswerSheet& sheet)
{
    panel_.show(sheet);
}

// For example, 0 rows gives a 0…1 range and the text "/0"; 40 rows gives 0…40 and "/40".
void ExamSitting::showTotal(int rows)
{
    // A range of 0 … 0 would make the bar a busy indicator.
    window_.progressBar()->setRange(0, std::max(rows, 1));
    window_.label(ExamWindow::Label::TotalCount)->setText(QStringLiteral("/") + QString::number(rows));
}

void ExamSitting::showProgress(int position, int answered)
{
    window_.progressBar()->setValue(position);
    window_.label(ExamWindow::Label::AnsweredCount)->setText(QString::number(answered));
}

void ExamSitting::showUnits(const QString& units)
{
    window_.setPaperUnits(units);
}

QString ExamSitting::admissionNumber() const
{
    return window_.admissionNumber();
}

void ExamSitting::showAdmissionNumber(const QString& number)
{
    window_.setAdmissionNumber(number);
}

void ExamSitting::stopClock()
{
    window_.clock()->stop();
}

// After grading, the two legend colours are relabelled from answered/current to right/wrong.
void ExamSitting::showSubmitted()
{
    window_.label(ExamWindow::Label::AnsweredLegend)->setText(QStringLiteral("答对"));
    window_.label(ExamWindow::Label::CurrentLegend)->setText(QStringLiteral("答错"));
}

void ExamSitting::focusNext()
{
    window_.nextButton()->setFocus(Qt::OtherFocusReason);
}

void ExamSitting::showFlagged(bool flagged)
{
    window_.flagButton()->setText(flagged ? QStringLiteral("取消标记") : QStringLiteral("标 记"));
}

void ExamSitting::showExamLength(int minutes)
{
    window_.setExamLength(minutes);
}

int ExamSitting::minutesLeft() const
{
    return window_.minutesLeft();
}

// A value of 0 or below also stops the clock, matching countDownMinute, which never counts below
// 0.
void ExamSitting::showMinutes(int minutes)
{
    window_.setMinutesLeft(minutes);
    if (minutes <= 0)
        window_.clock()->stop();
}

/*
 * Builds and runs the full-screen, frameless exam dialog: a caption bar, a header with the room
 * and candidate line, the page view over a strip of buttons and clock, and a scrolling answer
 * column on the right. The constructor builds every widget and creates the ExamSitting last, once
 * everything it wires up exists. Showing starts the minute clock and queues activateOnce, which
 * emits firstActivated. holdPlace undoes any move, resize or state change. done() runs closeExam
 * once, which shuts the clock, calculator, notice, connection and chained windows. start() defers
 * deletion until the event loop has unwound to the level where the exam began.
 */
#include "exam/exam_window.h"
#include "exam/answer_sheet_panel.h"
#include "exam/answer_sheet.h"
#include "exam/drawing_notice.h"
#include "exam/exam_sitting.h"
#include "exam/exam_widgets.h"
#include "platform/page_view.h"
#include "platform/web_page_view.h"
#include "platform/practice_host.h"
#include "platform/companion_program.h"
#include "store/bank_connection.h"
#include "store/program_folder.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kCream(255, 251, 240);
const QColor kSkyBlue(166, 202, 240);
const QColor kCaption(0, 134, 143);
constexpr int kCaptionHeight = 30;
constexpr int kTopStripHeight = 88;
constexpr int kBottomStripHeight = 132;
constexpr int kRightColumnWidth = 247;
constexpr int kMinuteMs = 60 * 1000;
constexpr int kUnwindRetryMs = 20;

const char kRoomLine[] = "考场：第一考场      考点：市卫生学校      座号：01";

// A raised 25×17 panel filled with the legend colour at parent coordinates, the same size as the
// flagged sample cell built below.
QFrame* legendBox(QWidget* parent, const QColor& colour, int x, int y)
{
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setLineWidth(1);
    box->setGeometry(x, y, 25, 17);
    ExamWidgets::fill(box, colour);
    return box;
}
}

// Frameless: the caption built in buildCaption stands in for the system title bar, so the system
// cannot move or restore the window.
ExamWindow::ExamWindow(PracticeHost& host, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , host_(host)
    , connection_(std::make_unique<BankConnection>(QStringLiteral("ExamWindow")))
{
    setObjectName(QStringLiteral("examWindow"));
    setWindowTitle(QStringLiteral("人机对话"));
    setModal(true);

    auto* body = new QWidget(this);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    auto* centre = new QVBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    // The page view and its widget share one parent, so that the view goes last.
    page_ = new WebPageView(body);
    page_->widget()->setObjectName(QStringLiteral("pageView"));
    centre->addWidget(page_->widget(), 1);
    centre->addWidget(buildBottomStrip());
    middle->addLayout(centre, 1);
    middle->addWidget(buildRightColumn());
    body->setLayout(middle);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(buildCaption());
    frame->addWidget(buildTopStrip());
    frame->addWidget(body, 1);

    // The clock is only created here; showEvent starts it on the first show. Each one-minute
    // timeout takes one minute off.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("examClock"));
    timer_->setInterval(kMinuteMs);
    // This connection is made before the sitting connects to the same timeout, so the window's
    // count is updated first on every tick.
    connect(timer_, &QTimer::timeout, this, &ExamWindow::countDownMinute);
    connect(calculator_, &QPushButton::clicked, this, &ExamWindow::openCalculator);

    // The window covers the whole screen it is on; holdPlace puts it back there after any change.
    setGeometry(screen()->geometry());
    // Created last because its constructor connects to the buttons, clock, page and answer column,
    // which must all exist by now.
    sitting_ = new ExamSitting(*this);
}

ExamWindow::~ExamWindow() = default;

// The close box calls close(); for a QDialog that goes through reject() to done(), and so to
// closeExam.
QWidget* ExamWindow::buildCaption()
{
    caption_ = new QWidget(this);
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setFixedHeight(kCaptionHeight);
    ExamWidgets::fill(caption_, kCaption);
    auto* title = new QLabel(windowTitle(), caption_);
    title->setObjectName(QStringLiteral("captionTitle"));
    QFont font = title->font();
    font.setPixelSize(14);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: white;"));
    // The title and the bare strip are one grip; the guard makes it hold still.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* closeBox = new QToolButton(caption_);
    closeBox->setObjectName(QStringLiteral("closeBox"));
    closeBox->setText(QStringLiteral("✕"));
    closeBox->setFixedSize(45, kCaptionHeight);
    // NoFocus keeps a click on the close box from taking keyboard focus.
    closeBox->setFocusPolicy(Qt::NoFocus);
    closeBox->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; border: none; background: transparent; font-size: 16px; }"
        "QToolButton:hover { background: rgb(232, 17, 35); }"));
    connect(closeBox, &QToolButton::clicked, this, &QWidget::close);
    auto* row = new QHBoxLayout(caption_);
    row->setContentsMargins(10, 0, 0, 0);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(closeBox);
    // eventFilter swallows the caption's mouse events. The title ignores mouse events, so presses
    // on it fall through to the caption and are swallowed too.
    caption_->installEventFilter(this);
    return caption_;
}

QWidget* ExamWindow::buildTopStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("topStrip"));
    strip->setFixedHeight(kTopStripHeight);
    ExamWidgets::fill(strip, kCream);
    auto* box = new QGroupBox(QStringLiteral("考场信息"), strip);
    box->setObjectName(QStringLiteral("headerBox"));
    box->setGeometry(8, 4, 1011, 78);
    auto* text = new QLabel(box);
    text->setObjectName(QStringLiteral("roomText"));
    QFont font = text->font();
    font.setPixelSize(14);
    text->setFont(font);
    text->setGeometry(16, 20, 980, 52);
    // The label is found by name. The strip is already a child of this window, so findChild
    // reaches it.
    showRoomText();
    return strip;
}

void ExamWindow::setAdmissionNumber(const QString& number)
{
    admissionNumber_ = number;
    showRoomText();
}

void ExamWindow::setPaperUnits(const QString& units)
{
    paperUnits_ = units;
    showRoomText();
}

// A null admission number (never set) omits its field, while a set but empty one still shows the
// bare prefix. Units are omitted whenever empty. For example, with units set but no number, the
// second line has the name and the units only.
void ExamWindow::showRoomText()
{
    QStringList candidate{QStringLiteral("姓名：张三")};
    if (!admissionNumber_.isNull())
        candidate.append(QStringLiteral("准考证号：") + admissionNumber_);
    if (!paperUnits_.isEmpty())
        candidate.append(QStringLiteral("科目：") + paperUnits_);
    if (auto* text = findChild<QLabel*>(QStringLiteral("roomText")))
        text->setText(QString::fromUtf8(kRoomLine) + QLatin1Char('\n') + candidate.join(QStringLiteral("      ")));
}

// The four picture buttons sit 148 pixels apart (x 30, 178, 326, 474), with the flag button next
// at 622. Along the clock line, each label is placed just right of the previous one's geometry.
QWidget* ExamWindow::buildBottomStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("bottomStrip"));
    strip->setFixedHeight(kBottomStripHeight);
    ExamWidgets::fill(strip, kSkyBlue);
    previous_ = ExamWidgets::pictureButton(QStringLiteral("previousButton"), ExamPictures::kPrevious, strip);
    next_ = ExamWidgets::pictureButton(QStringLiteral("nextButton"), ExamPictures::kNext, strip);
    calculator_ = ExamWidgets::pictureButton(QStringLiteral("calculatorButton"), ExamPictures::kCalculator, strip);
    submit_ = ExamWidgets::pictureButton(QStringLiteral("submitButton"), ExamPictures::kSubmit, strip);
    previous_->move(30, 23);
    next_->move(178, 23);
    calculator_->move(326, 23);
    submit_->move(474, 23);
    flag_ = new QPushButton(QStringLiteral("标 记"), strip);
    flag_->setObjectName(QStringLiteral("flagButton"));
    flag_->setGeometry(622, 23, 113, 45);
    flag_->setFocusPolicy(Qt::TabFocus);
    flag_->setCursor(Qt::PointingHandCursor);
    flag_->setToolTip(QStringLiteral("标记本题，交卷前回来再看（键 M）"));
    QFont flagFont = flag_->font();
    flagFont.setPixelSize(16);
    flagFont.setBold(true);
    flag_->setFont(flagFont);

    auto* divider = new QFrame(strip);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    divider->setGeometry(0, 88, 4000, 2);

    constexpr int line = 105;
    const auto* clockText = ExamWidgets::label(QStringLiteral("clockText"), QStringLiteral("考试总时间是90分钟，剩余时间是："),
                                               strip, 30, line, 14);
    // "90" matches the initial minutesLeft_ and examLength_ until setExamLength and setMinutesLeft
    // replace it.
    auto* minutes = ExamWidgets::label(QStringLiteral("minutesLeft"), QStringLiteral("90"), strip,
                                       clockText->geometry().right() + 4, line, 14, true);
    minutes->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    minutes->setFixedWidth(24);
    minutes->setAlignment(Qt::AlignCenter);
    ExamWidgets::label(QStringLiteral("minutesUnit"), QStringLiteral("分钟"), strip, minutes->geometry().right() + 4, line, 14);
    const auto* count = ExamWidgets::label(QStringLiteral("countText"), QStringLiteral("总题数："), strip, 400, line, 14);
    progress_ = new QProgressBar(strip);
    progress_->setObjectName(QStringLiteral("progressBar"));
    progress_->setTextVisible(false);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setGeometry(count->geometry().right() + 6, line + 1, 205, 16);
    auto* answered = ExamWidgets::label(QStringLiteral("answeredCount"), QStringLiteral("0"), strip,
                                        progress_->geometry().right() + 8, line, 14);
    answered->setFixedWidth(28);
    answered->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* total = ExamWidgets::label(QStringLiteral("totalCount"), QStringLiteral("/0"), strip, answered->geometry().right() + 1,
                                     line, 14);
    total->setFixedWidth(40);
    return strip;
}

// column_ is created without a parent; setWidget reparents it into the scroll area. Its minimum
// height of 60 fits the second legend row, which starts at y 43 and is 17 pixels tall.
QWidget* ExamWindow::buildRightColumn()
{
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("answerSheetScroll"));
    scroll_->setFixedWidth(kRightColumnWidth);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExamWidgets::fill(scroll_->viewport(), kSkyBlue);
    column_ = new QWidget;
    column_->setObjectName(QStringLiteral("answerColumn"));
    ExamWidgets::fill(column_, kSkyBlue);
    column_->setMinimumHeight(60);
    scroll_->setWidget(column_);
    scroll_->setWidgetResizable(true);

    struct Legend {
        const char* label;
        const char* text;
        QColor colour;
        int boxX;
        int labelX;
    };
    const Legend legend[] = {
        {"answeredLegend", "已答", QColor(0, 0, 255), 31, 59},
        {"currentLegend", "在答", QColor(255, 0, 0), 98, 126},
        {"unansweredLegend", "未答", SheetColour::buttonFace(), 167, 195},
    };
    for (const Legend& entry : legend) {
        // The box's name is the label's with "Legend" replaced by "Box", e.g. answeredLegend gives
        // answeredBox.
        legendBox(column_, entry.colour, entry.boxX, 23)->setObjectName(QString::fromLatin1(entry.label).replace(QStringLiteral("Legend"), QStringLiteral("Box")));
        ExamWidgets::label(QString::fromLatin1(entry.label), QString::fromUtf8(entry.text), column_, entry.labelX, 23, 12, true);
    }
    // A flagged cell keeps its colour and gains the corner mark, drawn here as on the sheet.
    AnswerSheet::Cell flagged{QStringLiteral("flaggedLegendBox"), QString(), QRect(31, 43, 25, 17), SheetColour::buttonFace(), true};
    new SheetCellWidget(flagged, column_);
    ExamWidgets::label(QStringLiteral("flaggedLegend"), QStringLiteral("标记"), column_, 59, 43, 12, true);
    return scroll_;
}

// The name table is indexed by the enum's value, so it must stay in the same order as Label. A
// name with no matching child gives null.
QLabel* ExamWindow::label(Label which) const
{
    static const char* const names[] = {"answeredLegend", "currentLegend", "unansweredLegend", "countText", "totalCount",
                                        "answeredCount", "clockText", "minutesUnit", "minutesLeft", "flaggedLegend"};
    return findChild<QLabel*>(QString::fromLatin1(names[int(which)]));
}

void ExamWindow::setMinutesLeft(int minutes)
{
    minutesLeft_ = minutes;
    label(Label::MinutesLeft)->setText(QString::number(minutes));
}

// The remaining time shifts by the change in length. For example, with length 90 and 85 minutes
// left, setting 60 gives max(0, 85 + 60 − 90) = 55. Setting 3 instead gives max(0, −2) = 0.
void ExamWindow::setExamLength(int minutes)
{
    QLabel* text = label(Label::ClockText);
    text->setText(QStringLiteral("考试总时间是%1分钟，剩余时间是：").arg(minutes));
    text->adjustSize();
    // The minutes and their unit follow the text.
    QLabel* left = label(Label::MinutesLeft);
    left->move(text->geometry().right() + 4, left->y());
    label(Label::MinutesUnit)->move(left->geometry().right() + 4, left->y());
    // The clock has been running since the window showed: what has passed stays passed.
    setMinutesLeft(std::max(0, minutesLeft_ + minutes - examLength_));
    examLength_ = minutes;
}

// show() does not block for a modal QDialog. The loop level is recorded now so that deletion can
// wait until the loop is back at this level.
void ExamWindow::start(ExamWindow* exam)
{
    const int level = QThread::currentThread()->loopLevel();
    connect(exam, &QDialog::finished, exam, [exam, level] { exam->deleteAtLoopLevel(level); });
    exam->show();
}

// Rechecks every kUnwindRetryMs until every nested loop opened since start (a notice pause or a
// wait) has returned.
void ExamWindow::deleteAtLoopLevel(int level)
{
    // A close during the drawing or a move arrives inside one of their waits, with the
    // handler still beneath it: the window goes once the event loop is back where the
    // exam was started. The engine may also still be busy with the page, hence later.
    if (QThread::currentThread()->loopLevel() <= level) {
        deleteLater();
        return;
    }
    QTimer::singleShot(kUnwindRetryMs, this, [this, level] { deleteAtLoopLevel(level); });
}

// Held as QPointer, so windows already destroyed are skipped at close.
void ExamWindow::closeWithExam(QWidget* window)
{
    chain_.append(window);
}

// Runs on every show. The Owner is made only once and never after closing. The clock and the
// queued first activation happen only before activated_ is set.
void ExamWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    holdPlace();
    if (!closed_ && !owner_)
        owner_ = std::make_unique<Dialogs::Owner>(this);
    raise();
    activateWindow();
    if (activated_)
        return;
    timer_->start();
    // The drawing runs once the window is up, from the event loop.
    QTimer::singleShot(0, this, &ExamWindow::activateOnce);
}

// The closed_ check covers a window closed before this queued call ran, so firstActivated is never
// emitted for it.
void ExamWindow::activateOnce()
{
    if (activated_ || closed_)
        return;
    activated_ = true;
    activateWindow();
    emit firstActivated();
}

void ExamWindow::countDownMinute()
{
    // A resumed exam may start with no time left; the clock never goes below 0.
    if (minutesLeft_ <= 0) {
        timer_->stop();
        return;
    }
    setMinutesLeft(minutesLeft_ - 1);
    if (minutesLeft_ == 0)
        timer_->stop();
}

CompanionProgram* ExamWindow::calculatorProgram() const
{
    return calculator_program_;
}

// The calculator is created on the first press, as a child of this window, so later presses reuse
// it. It is opened beside the page rectangle, avoiding the answer column, the options clipped to
// the page, and the union of the four buttons and the total count label.
void ExamWindow::openCalculator()
{
    if (!calculator_program_)
        calculator_program_ = new CompanionProgram(ProgramFolder::file(QStringLiteral("calc")), this);
    // By the page, clear of the answer sheet, the question's options and the exam's
    // buttons where the screen allows it; a missing calculator shows nothing from the
    // program and the exam goes on as it was.
    QWidget* view = page_->widget();
    const QRect page(view->mapToGlobal(QPoint(0, 0)), view->size());
    QRect buttons;
    for (QWidget* control : std::initializer_list<QWidget*>{previous_, next_, calculator_, submit_, label(Label::TotalCount)})
        buttons |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    calculator_program_->open(page, {QRect(scroll_->mapToGlobal(QPoint(0, 0)), scroll_->size()), optionsArea().intersected(page), buttons});
}

// When the page has no input or select, the script returns an empty string, which splits into one
// part and gives an empty rectangle.
QRect ExamWindow::optionsArea() const
{
    // From the first option (or drop-down) to the end of the page, in page pixels.
    static const QString kScript = QStringLiteral(
        "(function() { var first = document.querySelector('input, select'); if (!first) return '';"
        " var range = document.createRange(); range.setStartBefore(first); range.setEndAfter(document.body.lastChild);"
        " var box = range.getBoundingClientRect(); return [box.left, box.top, box.width, box.height].join(','); })()");
    QStringList box;
    try {
        box = page_->evaluate(kScript).toString().split(QLatin1Char(','));
    } catch (const PageError&) {
        // A page that does not answer has no options to keep clear.
        return {};
    }
    if (box.size() != 4)
        return {};
    // The exam's page keeps the normal text size: a page pixel is a screen pixel.
    const QPoint origin = page_->widget()->mapToGlobal(QPoint(0, 0));
    return QRectF(origin.x() + box.at(0).toDouble(), origin.y() + box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble())
        .toAlignedRect();
}

// A QPointer tracks the notice. hideDrawingNotice deletes it, so each show after a hide builds a
// new one.
void ExamWindow::showDrawingNotice()
{
    if (!notice_)
        notice_ = new DrawingNotice(this);
    // After the entry screens the notice sits over this window, else over the practice window.
    notice_->placeOver(openedFromEntry_ ? static_cast<QWidget*>(this) : host_.dialogParent());
    notice_->show();
    notice_->raise();
}

void ExamWindow::hideDrawingNotice()
{
    // Deleting through the QPointer does nothing when there is no notice, and the pointer reads
    // null afterwards.
    delete notice_;
}

// closeExam runs before QDialog::done, so closing is emitted and everything is shut before
// finished(), which start() uses to schedule deletion.
void ExamWindow::done(int result)
{
    closeExam();
    QDialog::done(result);
}

// Guarded by closed_, so only the first call does anything, whether it comes from done() or
// elsewhere.
void ExamWindow::closeExam()
{
    if (closed_)
        return;
    closed_ = true;
    timer_->stop();
    emit closing();
    owner_.reset();
    // The calculator belongs to this exam and ends with it.
    delete calculator_program_;
    // The engine stops drawing the page now; the page itself goes with the window, later,
    // from the event loop (run()), once no frame of it is on its way.
    page_->widget()->hide();
    hideDrawingNotice();
    connection_->close();
    // Closing the entry windows after the exam returns the candidate to the practice window.
    for (const QPointer<QWidget>& window : std::as_const(chain_))
        if (window)
            window->close();
}

// QDialog's default handling turns Escape into reject(), which would close the exam.
void ExamWindow::keyPressEvent(QKeyEvent* event)
{
    // An exam terminal: Escape does not leave the exam.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Swallowing every mouse event on the caption (press, release, move, double-click) means it cannot
// drag the window or toggle its state.
bool ExamWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == caption_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            // The caption behaves as the window's client area: no drag, no restore.
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ExamWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    queueHoldPlace();
}

void ExamWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    queueHoldPlace();
}

void ExamWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        queueHoldPlace();
}

// holdQueued_ collapses a burst of move, resize and state events into one queued holdPlace.
// Nothing is queued while the window is hidden, since showEvent calls holdPlace itself.
void ExamWindow::queueHoldPlace()
{
    if (holdQueued_ || !isVisible())
        return;
    holdQueued_ = true;
    // The window system has the last word during its own event; put the window back afterwards.
    QTimer::singleShot(0, this, [this] {
        holdQueued_ = false;
        holdPlace();
    });
}

// The state is reset first, so that a maximized or minimized window is normal again before its
// geometry is compared with the screen's.
void ExamWindow::holdPlace()
{
    if (windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    const QRect whole = screen()->geometry();
    if (geometry() != whole)
        setGeometry(whole);
}

DrawingNotice* ExamWindow::drawingNotice() const
{
    return notice_;
}

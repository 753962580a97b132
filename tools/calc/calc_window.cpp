/*
 * Builds the calculator window, sends every click and keystroke through press() to CalcEngine, and
 * refreshes the display and memory mark from it. The two static functions compute where the
 * window's frame goes beside the exam's area, and keepBeside applies one of them with a guessed
 * frame size. hideEvent records the corner the window stood at, and comeToFront puts it back there
 * before showing it again.
 */
#include "calc_window.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A window manager's usual border and title bar, until the real frame is known.
constexpr int kFrameGuess = 4;
// With kFrameGuess, keepBeside adds 8 pixels to the width and 28 to the height.
constexpr int kTitleGuess = 24;
}

CalcWindow::CalcWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("计算器"));
    setObjectName(QStringLiteral("calc"));
    setStyleSheet(QStringLiteral(
        "CalcWindow { background: rgb(226, 242, 243); }"
        "QPushButton { font-size: 17px; min-height: 40px; min-width: 46px; border: 1px solid rgb(150, 196, 200);"
        " border-radius: 4px; background: white; color: rgb(0, 70, 76); }"
        "QPushButton:pressed { background: rgb(196, 234, 237); }"
        "QPushButton[role=\"op\"] { background: rgb(0, 134, 143); color: white; border-color: rgb(0, 100, 108); }"
        "QPushButton[role=\"op\"]:pressed { background: rgb(0, 100, 108); }"
        "QPushButton[role=\"mem\"] { font-size: 14px; background: rgb(240, 248, 248); }"));

    memory_ = new QLabel(this);
    memory_->setObjectName(QStringLiteral("memory"));
    memory_->setFixedHeight(16);
    memory_->setStyleSheet(QStringLiteral("color: rgb(0, 100, 108); font-size: 12px; font-weight: bold;"));
    display_ = new QLabel(engine_.display(), this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Narrow enough to stand beside the exam's page, over its answer-sheet column.
    display_->setMinimumWidth(200);
    display_->setFixedHeight(50);
    display_->setStyleSheet(QStringLiteral(
        "background: white; border: 1px solid rgb(0, 134, 143); border-radius: 4px; padding: 0 8px;"
        " font-size: 24px; font-family: monospace; color: rgb(20, 20, 20);"));

    // Row 0 gets the "mem" style; column 3 and "C" get the "op" style from the sheet above.
    const char* const keys[6][4] = {
        {"MC", "MR", "M+", "M-"}, {"C", "⌫", "%", "÷"}, {"7", "8", "9", "×"},
        {"4", "5", "6", "-"},     {"1", "2", "3", "+"}, {"±", "0", ".", "="},
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            const QString key = QString::fromUtf8(keys[row][col]);
            // Only the label shows a minus sign; the object name and the key passed to press stay
            // "-", as keyPressEvent sends them.
            auto* button = new QPushButton(key == QLatin1String("-") ? QStringLiteral("−") : key, this);
            button->setObjectName(QStringLiteral("key ") + key);
            // The keys never take focus, so Enter or Space cannot press a focused button; every
            // key goes to keyPressEvent.
            button->setFocusPolicy(Qt::NoFocus);
            if (row == 0)
                button->setProperty("role", QStringLiteral("mem"));
            else if (col == 3 || key == QLatin1String("C"))
                button->setProperty("role", QStringLiteral("op"));
            connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(button, row, col);
        }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(4);
    layout->addWidget(memory_);
    layout->addWidget(display_);
    layout->addSpacing(4);
    layout->addLayout(grid);
    // The fixed size is what keepBeside measures with size().
    setFixedSize(sizeHint());
}

QString CalcWindow::displayText() const
{
    return display_->text();
}

// The engine holds all state; the labels are redrawn from it after every key, and "M" shows while
// it holds a memory.
void CalcWindow::press(const QString& key)
{
    engine_.press(key);
    display_->setText(engine_.display());
    memory_->setText(engine_.hasMemory() ? QStringLiteral("M") : QString());
}

void CalcWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    QString key;
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: key = QStringLiteral("="); break;
    case Qt::Key_Backspace: key = QStringLiteral("⌫"); break;
    case Qt::Key_Escape:
    case Qt::Key_Delete: key = QStringLiteral("C"); break;
    // Printable keys are matched by their text: "*" and "/" become the × and ÷ keys, a comma
    // becomes the decimal point, and other single characters pass only if the engine has a key for
    // them.
    default:
        if (text == QLatin1String("*"))
            key = QStringLiteral("×");
        else if (text == QLatin1String("/"))
            key = QStringLiteral("÷");
        else if (text == QLatin1String(","))
            key = QStringLiteral(".");
        else if (text.size() == 1 && QStringLiteral("0123456789.+-=%").contains(text))
            key = text;
    }
    // Keys the calculator has no use for go on to QWidget's default handling.
    if (key.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    press(key);
}

// Area (1000,100) 800x600, frame 300x400, screen 1920x1080: right() is 1799, so x is 1800, but
// 1800+300 passes 1920, so x = 1000-300 = 700; y = clamp(700-400, 0, 680) = 300.
QPoint CalcWindow::besideArea(const QRect& area, const QSize& frame, const QRect& screen)
{
    int x = area.right() + 1;
    if (x + frame.width() > screen.right() + 1)
        x = area.left() - frame.width() >= screen.left() ? area.left() - frame.width() : screen.right() + 1 - frame.width();
    const int y = std::clamp(area.bottom() + 1 - frame.height(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    // A frame wider than the screen starts at its left edge.
    return {std::max(x, screen.left()), y};
}

// Candidate positions are every pair of x and y taken from the area's edges, the screen's edges
// and both sides of each place to keep clear, each clamped into the screen.
QPoint CalcWindow::keepingClear(const QRect& area, const QList<QRect>& clear, const QSize& frame, const QRect& screen)
{
    const int w = frame.width(), h = frame.height();
    QList<int> xs{area.right() + 1 - w, area.left(), screen.left(), screen.right() + 1 - w};
    QList<int> ys{area.bottom() + 1 - h, area.top(), screen.top(), screen.bottom() + 1 - h};
    for (const QRect& place : clear) {
        xs << place.left() - w << place.right() + 1;
        ys << place.top() - h << place.bottom() + 1;
    }
    // The window's bottom right corner on the area's, inside the area.
    const QPoint preferred(area.right() + 1 - w, area.bottom() + 1 - h);
    QPoint best = preferred;
    qint64 bestCost = -1, bestDistance = 0;
    for (int x : std::as_const(xs)) {
        for (int y : std::as_const(ys)) {
            const QPoint at(std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - w)),
                            std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - h)));
            const QRect box(at, frame);
            qint64 cost = 0;
            for (int k = 0; k < clear.size(); ++k) {
                const QRect covered = box.intersected(clear.at(k));
                // Any cover of a place that matters more outweighs all of the later ones.
                cost = cost * (qint64(screen.width()) * screen.height() + 1) + (covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height());
            }
            const qint64 distance = qint64(at.x() - preferred.x()) * (at.x() - preferred.x()) + qint64(at.y() - preferred.y()) * (at.y() - preferred.y());
            // The first candidate is always taken; later ones win only by lower cost or, at equal
            // cost, by a smaller squared distance from the preferred corner, so the earlier one
            // keeps a full tie.
            if (bestCost < 0 || cost < bestCost || (cost == bestCost && distance < bestDistance)) {
                best = at;
                bestCost = cost;
                bestDistance = distance;
            }
        }
    }
    return best;
}

void CalcWindow::keepBeside(const QRect& area, const QList<QRect>& clear)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // screenAt is null when the area's centre lies on no screen; the primary screen is used then.
    const QScreen* on = QGuiApplication::screenAt(area.center());
    const QRect screen = on ? on->availableGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    // The window system adds a frame around the window; leave room for a usual one.
    const QSize frame = size() + QSize(2 * kFrameGuess, kTitleGuess + kFrameGuess);
    // The position of a window is that of its frame.
    move(clear.isEmpty() ? besideArea(area, frame, screen) : keepingClear(area, clear, frame, screen));
}

void CalcWindow::mousePressEvent(QMouseEvent* event)
{
    // Clicks on the keys reach the buttons, so this sees only presses on the background; where the
    // window system cannot start a move, the press goes on to QWidget.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CalcWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The window's own corner: placed by it, the window system puts the frame around it
    // exactly as before.
    leftAt_ = geometry().topLeft();
}

void CalcWindow::comeToFront()
{
    // leftAt_ is set only after a first hide; a window that is still shown keeps its place, and
    // showNormal also brings back a minimized one.
    if (leftAt_ && isHidden())
        setGeometry(QRect(*leftAt_, size()));
    showNormal();
    raise();
    activateWindow();
}

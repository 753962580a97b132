#include "app/window_drag.h"
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {
// Along an edge, this far from a corner the frame takes both edges of the corner.
constexpr int kCorner = 16;
}

WindowDrag::WindowDrag(QWidget* window)
    : QObject(window)
    , window_(window)
{
}

void WindowDrag::watch(QWidget* handle)
{
    handle->installEventFilter(this);
}

void WindowDrag::watchFrame(int width)
{
    frame_ = width;
    // The resize cursor follows the mouse over the frame without a button held.
    window_->setMouseTracking(true);
    window_->installEventFilter(this);
}

Qt::Edges WindowDrag::edgesAt(QObject* watched, const QPoint& local) const
{
    // Presses a child leaves unhandled reach the window too; they are not on the frame.
    if (watched != window_ || frame_ < 0 || window_->rect().adjusted(frame_, frame_, -frame_, -frame_).contains(local))
        return {};
    const QRect box = window_->rect();
    const int grip = qMax(frame_, kCorner);
    Qt::Edges edges;
    if (local.x() < grip)
        edges |= Qt::LeftEdge;
    if (local.x() >= box.width() - grip)
        edges |= Qt::RightEdge;
    if (local.y() < grip)
        edges |= Qt::TopEdge;
    if (local.y() >= box.height() - grip)
        edges |= Qt::BottomEdge;
    return edges;
}

void WindowDrag::showEdgeCursor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        window_->setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal || vertical) {
        window_->setCursor(horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    } else {
        window_->unsetCursor();
    }
}

void WindowDrag::resizeTo(const QPoint& global)
{
    const QPoint moved = global - grab_;
    QRect box = startGeometry_;
    const QSize least = window_->minimumSize();
    if (edges_ & Qt::LeftEdge)
        box.setLeft(qMin(box.left() + moved.x(), box.right() + 1 - least.width()));
    if (edges_ & Qt::RightEdge)
        box.setRight(qMax(box.right() + moved.x(), box.left() + least.width() - 1));
    if (edges_ & Qt::TopEdge)
        box.setTop(qMin(box.top() + moved.y(), box.bottom() + 1 - least.height()));
    if (edges_ & Qt::BottomEdge)
        box.setBottom(qMax(box.bottom() + moved.y(), box.top() + least.height() - 1));
    window_->setGeometry(box);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        edges_ = edgesAt(watched, mouse->position().toPoint());
        if (watched == window_ && !edges_)
            break;
        grab_ = edges_ ? mouse->globalPosition().toPoint() : mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
        startGeometry_ = window_->geometry();
        dragging_ = true;
        systemMove_ = false;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!dragging_ || !(mouse->buttons() & Qt::LeftButton)) {
            if (watched == window_ && !dragging_)
                showEdgeCursor(edgesAt(watched, mouse->position().toPoint()));
            break;
        }
        if (!systemMove_ && window_->windowHandle())
            systemMove_ = edges_ ? window_->windowHandle()->startSystemResize(edges_) : window_->windowHandle()->startSystemMove();
        if (!systemMove_ && edges_)
            resizeTo(mouse->globalPosition().toPoint());
        else if (!systemMove_)
            window_->move(mouse->globalPosition().toPoint() - grab_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        systemMove_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "platform/screen_fit.h"
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
// A title bar the window manager has not reported yet, for a window with a frame.
constexpr int kUnknownTitleBar = 32;

QMargins frameOf(QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins known = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return known.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen") ? QMargins(0, kUnknownTitleBar, 0, 0) : known;
}

class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the show: some windows place themselves as they are shown.
        if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                ScreenFit::fit(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};
}

namespace ScreenFit {
QRect inside(const QRect& wanted, const QRect& area)
{
    QRect box(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    box.moveLeft(qBound(area.left(), box.left(), area.right() + 1 - box.width()));
    box.moveTop(qBound(area.top(), box.top(), area.bottom() + 1 - box.height()));
    return box;
}

void fit(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || window->geometry() == screen->geometry())
        return;
    const QMargins frame = frameOf(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    const QRect fitted = inside(outer, screen->availableGeometry());
    if (fitted == outer)
        return;
    const QRect client = fitted.marginsRemoved(frame);
    // A fixed size that does not fit gives way: a window cut short beats one out of reach.
    window->setMinimumSize(window->minimumSize().boundedTo(client.size()));
    window->setGeometry(client);
}

void fitEveryWindow(QApplication& app)
{
    if (app.findChild<QObject*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly))
        return;
    auto* watcher = new ShowWatcher(&app);
    watcher->setObjectName(QStringLiteral("ScreenFit"));
    app.installEventFilter(watcher);
}
}

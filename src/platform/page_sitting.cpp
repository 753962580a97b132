#include "platform/page_sitting.h"
#include "platform/errors.h"
#include "platform/page_guard.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWidget>

void PageSitting::step(const std::function<void()>& work)
{
    PageGuard guard(state_);
    if (guard.refused())
        return;
    stepping_ = true;
    const auto done = qScopeGuard([this] { stepping_ = false; });
    runReported(work);
}

const QKeyEvent* PageSitting::keyFor(QEvent* event, QWidget* window)
{
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget())
        return nullptr;
    if (!window->isActiveWindow() || qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        return nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? nullptr : key;
}

#pragma once
#include <QApplication>
#include <QTimer>
#include <functional>

// Runs work on a window of the given class once it has opened modally, as the candidate
// acting on it.
template <class Window>
void onModalWindow(std::function<void(Window&)> work)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, work] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        work(*window);
    });
    timer->start(10);
}

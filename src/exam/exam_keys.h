#pragma once
#include "exam/key_listener.h"
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// The letter-key shortcut of the exam: an application-wide filter that hears the
// key releases while the exam window is the active window.
class ExamKeys : public QObject, public KeyListener {
public:
    ExamKeys(QWidget* window, std::function<void(int key)> released);
    ~ExamKeys() override;

    void install() override;
    void remove() override;
    bool installed() const { return installed_; }
    static int installCount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pause() override;
    void resume() override;

private:
    void listen(bool on);

    QPointer<QWidget> window_;
    std::function<void(int)> released_;
    bool installed_ = false;
    bool listening_ = false;
    int paused_ = 0;
};

#pragma once
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;
struct PracticeState;

// What a room that holds a sitting on the practice window's page (the daily review, one
// question at a time) shares: the page steps it runs itself, and the keys meant for it.
class PageSitting {
public:
    explicit PageSitting(PracticeState& state) : state_(state) {}

    // Runs a step that loads or changes the page under the page's guard, errors reported.
    void step(const std::function<void()>& work);
    // True while such a step runs: a page load then is the sitting's own, not another page.
    bool stepping() const { return stepping_; }

    // The key press of the event when it is meant for the sitting: the window active, no
    // box open over it, no text field in focus, neither Ctrl nor Alt held; null otherwise.
    static const QKeyEvent* keyFor(QEvent* event, QWidget* window);

private:
    PracticeState& state_;
    bool stepping_ = false;
};

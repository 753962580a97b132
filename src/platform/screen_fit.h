#pragma once
#include <QRect>

class QApplication;
class QWidget;

// Windows open where the candidate can reach them: inside the screen's available
// area, whatever the scaling of the screen.
namespace ScreenFit {
// The rectangle shrunk where it is larger than the area, then moved into it.
QRect inside(const QRect& wanted, const QRect& area);
// Moves, and where needed shrinks, the window so that its frame lies inside the
// available area of its screen. A window that covers its whole screen on purpose
// (the exam) and a maximized or full-screen one are left alone.
void fit(QWidget* window);
// Every window of the application is fitted as it is shown.
void fitEveryWindow(QApplication& app);
}

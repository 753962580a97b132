#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Lets the left mouse button drag a frameless window by the widgets it watches, and
// resize it by the edges and corners of its bare frame. The window manager moves and
// resizes it where it can; otherwise the window follows the mouse.
class WindowDrag : public QObject {
public:
    explicit WindowDrag(QWidget* window);
    void watch(QWidget* handle);
    // The window's bare frame of the given width resizes it.
    void watchFrame(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(QObject* watched, const QPoint& local) const;
    void showEdgeCursor(Qt::Edges edges);
    void resizeTo(const QPoint& global);

    QWidget* window_;
    QPoint grab_;
    QRect startGeometry_;
    int frame_ = -1;
    Qt::Edges edges_;
    bool dragging_ = false;
    bool systemMove_ = false;
};

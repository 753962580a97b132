#pragma once
#include "calc_engine.h"
#include <QList>
#include <QRect>
#include <QWidget>
#include <optional>

class QLabel;

// The calculator's window: a display and the keys; the keyboard works too.
class CalcWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalcWindow(QWidget* parent = nullptr);
    QString displayText() const;

    // Where a window of the given frame size opens beside the area on the screen:
    // right of it, else left of it, else at the screen's right edge; its bottom level
    // with the area's, within the screen.
    static QPoint besideArea(const QRect& area, const QSize& frame, const QRect& screen);
    // Where a window of the given frame size opens to cover as little as it can of the
    // places to keep clear, the first mattering most: in the area's bottom right corner
    // when that is free, else the free place nearest to it, else the least covering one.
    static QPoint keepingClear(const QRect& area, const QList<QRect>& clear, const QSize& frame, const QRect& screen);
    // Opens beside the area (or, with places to keep clear, as keepingClear says) and
    // stays above the window that asked for it.
    void keepBeside(const QRect& area, const QList<QRect>& clear = {});
    // In front of everything, with the keyboard, where the candidate left it.
    void comeToFront();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A press on the calculator's ground moves it, with or without a frame to hold.
    void mousePressEvent(QMouseEvent* event) override;
    // Closed or hidden, it remembers where it stood: a window system may place a window
    // shown again anew.
    void hideEvent(QHideEvent* event) override;

private:
    void press(const QString& key);

    CalcEngine engine_;
    QLabel* display_ = nullptr;
    QLabel* memory_ = nullptr;
    std::optional<QPoint> leftAt_;
};

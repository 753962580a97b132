#pragma once
#include <QLabel>

// A label for a long text: it takes the width it is given and leaves out what does not
// fit, by default the middle (of a path, whose ends tell most); the whole text is its
// tool tip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const QString& text, Qt::TextElideMode mode = Qt::ElideMiddle, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString full_;
    Qt::TextElideMode mode_;
};

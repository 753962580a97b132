#pragma once
#include <QLabel>

// A label for a long path: it takes the width it is given and leaves out the middle of
// its text where the text does not fit; the whole text is its tool tip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString full_;
};

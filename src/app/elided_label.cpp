#include "app/elided_label.h"
#include <QResizeEvent>

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent)
    : QLabel(text, parent)
    , full_(text)
    , mode_(mode)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize ElidedLabel::sizeHint() const
{
    // The style's padding of 6 px on either side and its 1 px border.
    return {fontMetrics().horizontalAdvance(full_) + 12 + 2, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the file's own name at least.
    return {std::min(fontMetrics().horizontalAdvance(full_), 120) + 12, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // The style's padding of 6 px on either side.
    setText(fontMetrics().elidedText(full_, mode_, std::max(0, contentsRect().width() - 12 - 1)));
}

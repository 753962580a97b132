#include "app/chapter_note_delegate.h"
#include <QApplication>
#include <QPainter>
#include <algorithm>

ChapterNoteDelegate::ChapterNoteDelegate(int nameRole, int noteRole, QObject* parent)
    : QStyledItemDelegate(parent)
    , nameRole_(nameRole)
    , noteRole_(noteRole)
{
}

void ChapterNoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString note = index.data(noteRole_).toString();
    if (note.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QFont small = item.font;
    small.setPixelSize(std::max(9, item.font.pixelSize() - 2));
    const int noteWidth = QFontMetrics(small).horizontalAdvance(note) + 6;
    // Row, selection and icon as usual, with the name cut to leave room for the figures.
    QRect textRect = QApplication::style()->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const QString name = index.data(nameRole_).toString();
    item.text = item.fontMetrics.elidedText(name, Qt::ElideRight, std::max(0, textRect.width() - noteWidth));
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(small);
    // White on the tree's selection colour, teal on its background.
    painter->setPen(selected ? QColor(Qt::white) : QColor(0, 110, 118));
    textRect.setLeft(textRect.right() - noteWidth);
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, note);
    painter->restore();
}

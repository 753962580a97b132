#include "practice/markup_delegate.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

std::unique_ptr<QTextDocument> MarkupDelegate::document(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(option.font);
    doc->setDocumentMargin(2);
    doc->setHtml(index.data(kMarkupRole).toString());
    return doc;
}

void MarkupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(kMarkupRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const auto doc = document(item, index);
    // The row's background, focus and selection as the style draws them, without the text.
    item.text.clear();
    QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    const bool selected = item.state & QStyle::State_Selected;
    context.palette.setColor(QPalette::Text, item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    painter->save();
    painter->translate(text.topLeft());
    painter->setClipRect(text.translated(-text.topLeft()));
    doc->documentLayout()->draw(painter, context);
    painter->restore();
}

QSize MarkupDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize plain = QStyledItemDelegate::sizeHint(option, index);
    if (!index.data(kMarkupRole).isValid())
        return plain;
    const auto doc = document(option, index);
    return QSize(plain.width(), std::max(plain.height(), int(doc->size().height())));
}

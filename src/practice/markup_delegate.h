#pragma once
#include <QStyledItemDelegate>
#include <memory>

class QTextDocument;

// Draws an item's text as the formatted HTML it holds in kMarkupRole (Na⁺ with its
// raised +); the item's own text is the plain reading, for the keyboard and copying.
class MarkupDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kMarkupRole = Qt::UserRole + 1;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The document drawn for the item, in the view's font.
    std::unique_ptr<QTextDocument> document(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

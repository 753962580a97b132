#pragma once
#include <QStyledItemDelegate>

// Draws a chapter's figures of one-question-at-a-time practice ("12/30 ✓10") small and
// right-aligned after its name, so that a narrow tree cuts the name, never the figures.
// The item's text holds both; the delegate reads the name and the figures from their roles.
class ChapterNoteDelegate : public QStyledItemDelegate {
public:
    ChapterNoteDelegate(int nameRole, int noteRole, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int nameRole_;
    int noteRole_;
};

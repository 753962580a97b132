#pragma once
#include "import/import_plan.h"
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The preview's pane for the question picked in its table: the question as the bank will
// store it (case text and group, stem, options, answer, explanation and picture), or
// as the file gives it with the reason it is left out. Texts are shown as they are
// written, never as markup.
class PreviewDetail : public QWidget {
    Q_OBJECT
public:
    explicit PreviewDetail(QWidget* parent = nullptr);
    // The question of the file at row; nothing for a row below 0.
    void show(const SourceFile* file, const ImportPlan* plan, int row);

private:
    void showPicture(const QString& path);
    QPlainTextEdit* text_;
    QLabel* picture_;
};

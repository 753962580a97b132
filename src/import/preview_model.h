#pragma once
#include "import/import_plan.h"
#include <QAbstractTableModel>

// The preview table: every question of the file with the row it came from, and why
// it cannot be imported where that is so.
class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Line, Chapter, Type, Stem, Answer, Problem, ColumnCount };

    explicit PreviewModel(QObject* parent = nullptr);
    void show(const SourceFile* file, const ImportPlan* plan);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const SourceFile* file_ = nullptr;
    const ImportPlan* plan_ = nullptr;
};

#include "import/preview_model.h"
#include "store/plain_text.h"
#include <QColor>

namespace {
constexpr int kShownChars = 80;
}

PreviewModel::PreviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void PreviewModel::show(const SourceFile* file, const ImportPlan* plan)
{
    beginResetModel();
    file_ = file;
    plan_ = plan;
    endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !file_ ? 0 : int(file_->questions.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
    if (!file_ || !plan_ || !index.isValid())
        return {};
    const SourceQuestion& q = file_->questions.at(index.row());
    const QString& problem = plan_->problems.at(index.row());
    if (role == Qt::ForegroundRole)
        return problem.isEmpty() ? QVariant() : QVariant(QColor(190, 20, 20));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Line:
        return q.line;
    case Chapter:
        return q.chapter;
    case Type:
        return q.type;
    case Stem: {
        const bool lead = isLeadRow(q) && problem.isEmpty();
        const QString stem = lead ? QStringLiteral("（共用备选答案）") : PlainText::of(q.stem);
        return role == Qt::DisplayRole && stem.size() > kShownChars ? stem.left(kShownChars) + QStringLiteral("…") : stem;
    }
    case Answer:
        return q.answer;
    case Problem:
        return problem;
    default:
        return {};
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headers[ColumnCount] = {"行", "章节", "题型", "题干", "答案", "问题"};
    return QString::fromUtf8(headers[section]);
}

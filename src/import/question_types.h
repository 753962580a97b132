#pragma once
#include "store/question_type.h"
#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The bank's question types as an imported file names them: by a short name
// ("A1型题", "多选题") or by the full title of a qtype row. The types themselves are the
// store's (store/question_type.h).
namespace QuestionTypes {
using Kind = QuestionType::Kind;

// Codes outside 1 to 9 are taken for single choice.
Kind kindOfCode(int code);
// "A3/A4型题（共用题干）", "一、A1型题", "【单选题】" → the name as the table below holds it.
QString normalized(const QString& written);

// The types of one bank: its qtype rows, with the standard rows it lacks.
class Catalog {
public:
    Catalog();
    explicit Catalog(const QSqlDatabase& db);
    // The qtype id a written type name stands for; 0 when it is unknown.
    int qtypeidOf(const QString& written) const;
    int codeOf(int qtypeid) const;
    Kind kindOf(int qtypeid) const { return kindOfCode(codeOf(qtypeid)); }
    // The name an export writes in the 题型 column, read back by qtypeidOf.
    QString nameOf(int qtypeid) const;
    QString titleOf(int qtypeid) const;

private:
    int lookUp(const QString& written) const;
    QHash<int, int> codes_;
    QHash<int, QString> titles_;
    // A file writes the same few type names on every row.
    mutable QHash<QString, int> found_;
};

// Inserts the standard qtype rows the bank lacks.
void ensureRows(const QSqlDatabase& db);
}

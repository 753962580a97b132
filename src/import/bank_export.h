#pragma once
#include "import/question_sheet.h"
#include <QSqlDatabase>

// Writes a chapter, a section, a root or the whole bank to an .xlsx in the template's
// layout; importing it into an empty bank gives back every question, option, answer,
// explanation, group and picture name. The pictures are copied beside the file.
namespace BankExport {
// The rows of the tree node (0: the whole bank), in the order of the chapter pages.
QList<QuestionSheet::Row> rows(const QSqlDatabase& db, int treeId = 0);
// Returns the number of questions written; throws KaivoraError when the file cannot be written.
int write(const QSqlDatabase& db, const QString& path, int treeId = 0);
}

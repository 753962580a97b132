#pragma once
#include "import/import_plan.h"
#include <QSqlDatabase>
#include <QString>

// Questions the candidate imported, with their pictures, recorded as changes that go to
// the candidate's other computers (tb_event kind "import"), and taken in there by the
// same writer. A question already in its chapter is not written twice, so a record taken
// in again changes nothing.
namespace ImportRecord {
// In the import's own transaction: a record of at most a few hundred questions each.
void append(const QSqlDatabase& db, const ImportPlan& plan, const ImportTarget& target);
// Writes the record's questions into the bank; its pictures pass the import's checks.
void apply(const QSqlDatabase& db, const QByteArray& body);
}

#pragma once
#include <QSqlDatabase>
#include <QString>

// A question's identity across computers: a key made from its content (type, case or
// lead text, stem, options, answer), so that a mark follows the question where the
// bank's ids differ, as they do for imported questions. Kept in tb_qkey.
namespace QuestionKey {
// Keys every question that has none yet; one pass, in the caller's transaction or its own.
void fillMissing(const QSqlDatabase& db);
// The question's key; empty when there is no such question.
QString of(const QSqlDatabase& db, int qid);
// The question with this key; 0 when the bank holds none.
int find(const QSqlDatabase& db, const QString& key);
}

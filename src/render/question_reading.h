#pragma once
#include "render/question_renderer.h"
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>

// The bank's rows as the renderer takes them.
namespace questionhtml {
// A readtext row of the given type: its text, and its choices when it is a matching group.
Group groupOf(const QSqlRecord& readtext, int code, const QString& title);
// A question row (select * from question), without its options.
Question questionOf(const QSqlRecord& row);
// The option rows of one question, in the order the bank returns them.
QList<Option> optionsOf(const QSqlDatabase& db, const QString& questionId);
// An option as a row of opinion holds it.
Option optionOf(const QSqlRecord& row);
}

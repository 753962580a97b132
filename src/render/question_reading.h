#pragma once
#include "render/question_renderer.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>

// The bank's rows as the renderer takes them.
namespace questionhtml {
// A readtext row of the given type: its text, and its choices when it is a matching group.
Group groupOf(const QSqlRecord& readtext, int code, const QString& title);
// Question rows (select * from question) with their options, read in one statement.
QList<Question> questionsOf(const QSqlDatabase& db, const QList<QSqlRecord>& rows);
// The option rows of the questions, each question's in stored order.
QHash<int, QList<Option>> optionsOf(const QSqlDatabase& db, const QList<int>& questionIds);
}

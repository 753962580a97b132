#include "render/question_reading.h"
#include "store/question_type.h"
#include "store/sql.h"

namespace questionhtml {
Group groupOf(const QSqlRecord& readtext, int code, const QString& title)
{
    Group group;
    group.code = code;
    group.title = title;
    group.content = sql::text(readtext, QStringLiteral("content"));
    if (code == QuestionType::kMatchingCode)
        group.letters = sql::integer(readtext, QStringLiteral("opnum"));
    return group;
}

QList<Question> questionsOf(const QSqlDatabase& db, const QList<QSqlRecord>& rows)
{
    QList<int> ids;
    ids.reserve(rows.size());
    for (const QSqlRecord& row : rows)
        ids.append(row.value(QStringLiteral("id")).toInt());
    const QHash<int, QList<Option>> options = optionsOf(db, ids);
    QList<Question> questions;
    questions.reserve(rows.size());
    for (const QSqlRecord& row : rows) {
        Question q;
        q.id = sql::text(row, QStringLiteral("id"));
        q.number = sql::text(row, QStringLiteral("itemnum"));
        q.content = sql::text(row, QStringLiteral("content"));
        q.picture = sql::text(row, QStringLiteral("picurl"));
        q.answer = sql::text(row, QStringLiteral("answer"));
        q.explain = sql::text(row, QStringLiteral("explain"));
        q.favourite = sql::text(row, QStringLiteral("scbt")) == QLatin1String("1");
        q.options = options.value(row.value(QStringLiteral("id")).toInt());
        questions.append(q);
    }
    return questions;
}

QHash<int, QList<Option>> optionsOf(const QSqlDatabase& db, const QList<int>& questionIds)
{
    QHash<int, QList<Option>> options;
    if (questionIds.isEmpty())
        return options;
    const auto rows = sql::select(db, QStringLiteral("select id, questionid, code, content from opinion where questionid in (") + sql::idList(questionIds)
                                          + QStringLiteral(") order by questionid, id"));
    for (const QSqlRecord& row : rows)
        options[row.value(1).toInt()].append({row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString()});
    return options;
}
}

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

Question questionOf(const QSqlRecord& row)
{
    Question q;
    q.id = sql::text(row, QStringLiteral("id"));
    q.number = sql::text(row, QStringLiteral("itemnum"));
    q.content = sql::text(row, QStringLiteral("content"));
    q.picture = sql::text(row, QStringLiteral("picurl"));
    q.answer = sql::text(row, QStringLiteral("answer"));
    q.explain = sql::text(row, QStringLiteral("explain"));
    return q;
}

QList<Option> optionsOf(const QSqlDatabase& db, const QString& questionId)
{
    QList<Option> options;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select * from opinion where questionid=") + questionId))
        options.append(optionOf(row));
    return options;
}

Option optionOf(const QSqlRecord& row)
{
    return {sql::text(row, QStringLiteral("id")), sql::text(row, QStringLiteral("questionid")), sql::text(row, QStringLiteral("code")),
            sql::text(row, QStringLiteral("content"))};
}
}

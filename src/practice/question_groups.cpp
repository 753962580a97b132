#include "practice/question_groups.h"
#include "platform/page_view.h"
#include "render/question_reading.h"
#include "store/error.h"
#include "store/question_type.h"
#include "store/sql.h"
#include "store/view_mode.h"

QList<QSqlRecord> groupQuestions(const QSqlDatabase& db, const QString& groupId, const QString& viewMode)
{
    return sql::select(db, ViewMode::groupQuestionsStatement(viewMode, groupId));
}

QuestionGroups::QuestionGroups(const QSqlDatabase& db, PageView& page, TextMark mark)
    : db_(db)
    , page_(page)
    , renderer_({questionhtml::QuestionRenderer::Look::Page, questionhtml::QuestionRenderer::Answers::Hidden, {}, std::move(mark)})
{
}

void QuestionGroups::reset(int firstNumber)
{
    renderer_.reset(firstNumber);
}

QSqlRecord QuestionGroups::typeOf(const QSqlRecord& group) const
{
    const std::optional<QSqlRecord> type = knownTypeOf(group);
    if (!type)
        throw KaivoraError(QStringLiteral("题型不存在"));
    return *type;
}

std::optional<QSqlRecord> QuestionGroups::knownTypeOf(const QSqlRecord& group) const
{
    // The type id comes from the bank, possibly from a restored file: only a number is spliced.
    bool isNumber = false;
    const qint64 typeId = sql::text(group, QStringLiteral("qtypeid")).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const auto type = sql::select(db_, QStringLiteral("select * from qtype where id=") + QString::number(typeId));
    if (type.isEmpty())
        return std::nullopt;
    bool number = false;
    const int code = sql::text(type.first(), QStringLiteral("code")).trimmed().toInt(&number);
    if (!number || !QuestionType::kindOfCode(code))
        return std::nullopt;
    return type.first();
}

void QuestionGroups::append(const QSqlRecord& group, int code, const QString& title, const QList<QSqlRecord>& questions)
{
    // The shell may still be loading while the bank is read.
    page_.keepLoading();
    questionhtml::Group drawn = questionhtml::groupOf(group, code, title);
    for (const QSqlRecord& row : questions) {
        page_.keepLoading();
        questionhtml::Question question = questionhtml::questionOf(row);
        question.options = questionhtml::optionsOf(db_, question.id);
        // The favourite mark as stored now: a click may have changed it since the group was read.
        const auto mark = sql::select(db_, QStringLiteral("select * from question where id=") + question.id);
        question.favourite = !mark.isEmpty() && sql::text(mark.first(), QStringLiteral("scbt")) == QStringLiteral("1");
        drawn.questions.append(question);
    }
    for (const QString& fragment : renderer_.group(drawn))
        page_.append(fragment);
}

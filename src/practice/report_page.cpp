#include "practice/report_page.h"
#include "platform/feedback_form.h"
#include "platform/page_view.h"
#include "render/question_reading.h"
#include "store/program_folder.h"
#include "store/sql.h"

namespace {
// The question's group with its type; code 0 and no text when the group or its type is gone.
questionhtml::Group readGroup(const QSqlDatabase& db, const QString& readtextId)
{
    const auto groups = sql::select(db, QStringLiteral("select * from readtext where id=") + readtextId + QStringLiteral(" order by qtypeid"));
    if (groups.isEmpty())
        return {};
    const auto types = sql::select(db, QStringLiteral("select * from qtype where id=") + sql::text(groups.first(), QStringLiteral("qtypeid")));
    const int code = types.isEmpty() ? 0 : sql::integer(types.first(), QStringLiteral("code"));
    questionhtml::Group group = questionhtml::groupOf(groups.first(), code, types.isEmpty() ? QString() : sql::text(types.first(), QStringLiteral("title")));
    group.letters = sql::integer(groups.first(), QStringLiteral("opnum"));
    return group;
}
}

void drawReportedQuestion(const QSqlDatabase& db, const QSqlRecord& question, FeedbackForm& form)
{
    PageView& page = form.reportPage();
    page.load(ProgramFolder::file(QStringLiteral("ty.html")));
    questionhtml::Group group = readGroup(db, sql::text(question, QStringLiteral("readtextid")));
    questionhtml::Question reported = questionhtml::questionOf(question);
    form.setReportedQuestion(reported.id, reported.content);
    reported.options = questionhtml::optionsOf(db, reported.id);
    group.questions = {reported};
    questionhtml::QuestionRenderer renderer({questionhtml::QuestionRenderer::Look::Report, questionhtml::QuestionRenderer::Answers::Shown});
    for (const QString& fragment : renderer.group(group))
        page.append(fragment);
    page.flush();
}

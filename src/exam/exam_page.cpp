/*
 * Turns one row of the sj table into the exam's page. render loads the ty.html shell and builds a
 * questionhtml::Group from the row: either a matching group with its items read from the question
 * table, or a single question with its options. It then appends the renderer's fragments and
 * flushes them. While the group is built, the unit helpers collect into a Restore the ids of the
 * options or drop-downs whose stored answer appears in the row's tjda. Restore's one script runs
 * only after the flush, and then the page reports its inputs.
 */
#include "exam/exam_page.h"
#include "platform/page_view.h"
#include "render/question_reading.h"
#include "store/program_folder.h"
#include "store/question_type.h"
#include "store/sql.h"
#include <QStringList>

namespace {
QString field(const QSqlRecord& row, const char* column)
{
    return sql::text(row, QString::fromLatin1(column));
}

// One script for all restored answers, run after the page's fragments.
class Restore {
public:
    // Each restored answer adds one statement on the variable e, which is declared in run's
    // wrapper; the null check skips any id that is not on the page.
    void tick(const QString& id) { script_ += QStringLiteral("e=document.getElementById(%1);if(e)e.checked=true;").arg(PageView::scriptLiteral(id)); }
    void choose(const QString& id, const QString& value)
    {
        // Sets a drop-down's value; both the id and the value pass through scriptLiteral, so each
        // enters the script as a literal.
        script_ += QStringLiteral("e=document.getElementById(%1);if(e)e.value=%2;").arg(PageView::scriptLiteral(id), PageView::scriptLiteral(value));
    }
    void run(PageView& page) const
    {
        // With nothing to restore, no script runs at all.
        if (!script_.isEmpty())
            page.runScript(QStringLiteral("(function(){var e;") + script_ + QStringLiteral("})();"));
    }

private:
    QString script_;
};
}

ExamPage::ExamPage(const QSqlDatabase& db, PageView& page)
    : db_(db)
    , page_(page)
{
}

namespace {
// A matching group's row: its items, each with the drop-down's stored choice.
questionhtml::Group matchingUnit(const QSqlDatabase& db, const QSqlRecord& row, Restore& restore)
{
    questionhtml::Group group;
    group.code = QuestionType::kMatchingCode;
    group.number = field(row, "tid");
    group.content = field(row, "alt");
    // xx holds the number of letters offered; text that is not a number gives 0.
    group.letters = field(row, "xx").trimmed().toInt();
    const QString tjda = field(row, "tjda");
    // The group's items are the question rows whose readtextid is this row's tgid.
    const auto items = sql::select(db, QStringLiteral("select * from question where readtextid=") + field(row, "tgid"));
    // An item's drop-down has the question's id; its lx holds the stored choice.
    for (const auto& item : items) {
        group.questions.append(questionhtml::questionOf(item));
        const QString choice = field(item, "lx");
        // A choice is restored only when it is non-empty and contained in tjda: with tjda "AC", an
        // item whose lx is "C" gets its drop-down set to "C".
        if (!choice.isEmpty() && tjda.contains(choice))
            restore.choose(field(item, "id"), choice);
    }
    return group;
}

// A single, multiple or case row: one question with its options ticked as stored.
questionhtml::Group questionUnit(const QSqlDatabase& db, const QSqlRecord& row, bool review, Restore& restore)
{
    const auto kind = QuestionType::kindOfLx(field(row, "lx"));
    const QString tid = field(row, "tid");
    const QString tgid = field(row, "tgid");
    questionhtml::Group group;
    // An lx that names no known kind gives code 0.
    group.code = kind ? QuestionType::codeOf(*kind) : 0;
    // The group number is the tid up to its first dot: tid "12.3" gives "12"; a tid without a dot
    // stays whole.
    group.number = tid.section(QLatin1Char('.'), 0, 0);
    group.content = field(row, "alt");
    questionhtml::Question question;
    question.id = tgid;
    question.number = tid;
    question.content = field(row, "tg");
    question.picture = field(row, "tp");
    question.answer = field(row, "da");
    question.options = questionhtml::optionsOf(db, tgid);
    // The explanation is looked up only for the review form.
    if (review) {
        const auto explain = sql::select(db, QStringLiteral("select explain from question where id=") + tgid);
        if (!explain.isEmpty())
            question.explain = field(explain.first(), "explain");
    }
    const QString tjda = field(row, "tjda");
    // Each option whose non-empty code appears in tjda is ticked again: tjda "AC" ticks options A
    // and C.
    for (const questionhtml::Option& option : question.options)
        if (!option.code.isEmpty() && tjda.contains(option.code))
            restore.tick(option.id);
    group.questions = {question};
    return group;
}
}

void ExamPage::render(const QSqlRecord& row, Form form)
{
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    // The bank is read while the shell loads; the fragments wait for it.
    Restore restore;
    // Rows whose lx is the matching kind become a matching group; every other row, including one
    // with an unknown lx, takes the single-question path.
    const questionhtml::Group group = QuestionType::kindOfLx(field(row, "lx")) == QuestionType::Kind::Matching
        ? matchingUnit(db_, row, restore)
        : questionUnit(db_, row, form == Form::Review, restore);
    const bool stepping = form == Form::Step || form == Form::Jump;
    // Review shows the answers. Step and Jump separate fragments with a double break, while First
    // and Review use a single one.
    questionhtml::QuestionRenderer renderer({questionhtml::QuestionRenderer::Look::Exam,
                                       form == Form::Review ? questionhtml::QuestionRenderer::Answers::Review : questionhtml::QuestionRenderer::Answers::None,
                                       stepping ? QStringLiteral("<br> <br>") : QStringLiteral("<br>"), {}});
    for (const QString& fragment : renderer.group(group))
        page_.append(fragment);
    page_.flush();
    // The script runs only after flush, once the fragments are on the page; then the page reports
    // its inputs' changes.
    restore.run(page_);
    page_.reportInputChanges();
}

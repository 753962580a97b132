#include "drill/drill_session.h"
#include "platform/page_view.h"
#include "practice/question_groups.h"
#include "practice/unit_answers.h"
#include "store/marks.h"
#include "store/program_folder.h"
#include "store/question_type.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include <algorithm>

namespace {
// The element the verdict and the hints of a step stand in.
const QString kVerdictId = QStringLiteral("ztjg");
}

DrillSession::DrillSession(const QSqlDatabase& db, PageView& page, int chapterId, const QString& viewMode)
    : db_(db)
    , page_(page)
    , chapter_(chapterId)
    , view_(ViewMode::markColumn(viewMode))
    , viewMode_(viewMode)
{
    readSteps();
}

void DrillSession::readSteps()
{
    QuestionGroups groups(db_, page_);
    const auto rows = sql::select(db_, QStringLiteral("select * from readtext where treeid=? order by qtypeid, id"), {chapter_});
    for (const QSqlRecord& group : rows) {
        const QSqlRecord type = groups.typeOf(group);
        const int code = sql::integer(type, QStringLiteral("code"));
        const QString title = sql::text(type, QStringLiteral("title"));
        const QList<QSqlRecord> questions = groupQuestions(db_, sql::text(group, QStringLiteral("id")), viewMode_);
        if (questions.isEmpty())
            continue;
        if (QuestionType::sharesText(code)) {
            steps_.append({group, code, title, questions});
            continue;
        }
        for (const QSqlRecord& question : questions)
            steps_.append({group, code, title, {question}});
    }
}

int DrillSession::storedPosition() const
{
    return DrillProgress::position(db_, chapter_, view_);
}

QList<int> DrillSession::idsOnShow() const
{
    QList<int> ids;
    if (finished_ || steps_.isEmpty())
        return ids;
    for (const QSqlRecord& q : steps_.at(position_).questions)
        ids.append(q.value(QStringLiteral("id")).toInt());
    return ids;
}

void DrillSession::show(int position)
{
    position_ = std::clamp(position, 0, std::max(0, steps() - 1));
    finished_ = false;
    submitted_ = false;
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    DrillProgress::setPosition(db_, chapter_, view_, position_);
    if (steps_.isEmpty()) {
        page_.flush();
        return;
    }
    const Step& step = steps_.at(position_);
    QuestionGroups groups(db_, page_);
    groups.reset(position_ + 1);
    groups.append(step.group, step.typeCode, step.title, step.questions);
    page_.flush();
    if (reciting_)
        UnitAnswers::reveal(page_, idsOnShow());
}

void DrillSession::setReciting(bool on)
{
    reciting_ = on;
    if (on && !finished_ && !submitted_)
        UnitAnswers::reveal(page_, idsOnShow());
}

void DrillSession::pressLetter(QChar letter)
{
    const QList<int> ids = idsOnShow();
    // In a group the letter would not say which question it answers.
    if (reciting_ || submitted_ || ids.size() != 1)
        return;
    const int code = steps_.at(position_).typeCode;
    if (UnitAnswers::pressLetter(page_, code, ids.first(), letter) && QuestionType::inputOfCode(code) == QStringLiteral("radio"))
        submit();
}

bool DrillSession::submit()
{
    const QList<int> ids = idsOnShow();
    if (reciting_ || submitted_ || ids.isEmpty())
        return false;
    const UnitAnswers::Verdict verdict = UnitAnswers::grade(db_, page_, steps_.at(position_).typeCode, ids);
    if (verdict.unanswered.size() == ids.size()) {
        say(QStringLiteral("请先作答：按字母键或点选项，再按回车键提交；按 → 键跳过本题。"), false);
        return false;
    }
    {
        sql::Transaction transaction(db_);
        DrillProgress::keepAnswers(db_, chapter_, view_, verdict.right, verdict.wrong);
        Marks::keepWrongOfDrill(db_, verdict.wrong);
        transaction.commit();
    }
    submitted_ = true;
    UnitAnswers::show(page_, verdict);
    const bool allRight = verdict.wrong.isEmpty();
    const QString text = ids.size() == 1 ? (allRight ? QStringLiteral("正确") : QStringLiteral("错误"))
                                         : QStringLiteral("答对 %1 题，答错 %2 题").arg(verdict.right.size()).arg(verdict.wrong.size());
    const QString wrongNote = allRight ? QString() : QStringLiteral("　答错的试题已放入错题题库和每日复习。");
    say(QStringLiteral("<b>%1</b>%2<br>按回车键或 → 键看下一题，← 键回到上一题。").arg(text, wrongNote), allRight);
    return true;
}

void DrillSession::say(const QString& html, bool good)
{
    page_.runScript(QStringLiteral("(function(){var old=document.getElementById('%1');if(old)old.remove();})();").arg(kVerdictId));
    page_.append(QStringLiteral("<div id=\"%1\" style=\"margin:16px 0;padding:10px 14px;border-radius:4px;font-size:17px;background:%2;color:%3\">%4</div>")
                     .arg(kVerdictId, good ? QStringLiteral("#e8f6ec") : QStringLiteral("#fdecea"),
                          good ? QStringLiteral("#1d6b35") : QStringLiteral("#9b1c1c"), html));
    page_.flush();
    page_.runScript(QStringLiteral("var r=document.getElementById('%1');if(r)r.scrollIntoView(false);").arg(kVerdictId));
}

void DrillSession::next()
{
    if (finished_)
        return;
    if (position_ + 1 < steps())
        show(position_ + 1);
    else
        showSummary();
}

void DrillSession::previous()
{
    if (finished_)
        show(steps() - 1);
    else if (position_ > 0)
        show(position_ - 1);
}

DrillProgress::Chapter DrillSession::progress() const
{
    return DrillProgress::practisedChapters(db_, view_).value(chapter_);
}

void DrillSession::showSummary()
{
    finished_ = true;
    submitted_ = false;
    // A chapter gone through starts from its first question next time.
    DrillProgress::setPosition(db_, chapter_, view_, 0);
    const DrillProgress::Chapter done = progress();
    int total = 0;
    for (const Step& step : steps_)
        total += int(step.questions.size());
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    page_.append(QStringLiteral("<div id=\"ztwc\" style=\"margin:60px 0;text-align:center;color:#00616a\">"
                                "<p style=\"font-size:24px\">本章逐题练习已完成</p>"
                                "<p style=\"font-size:16px\">共 %1 题，已做 %2 题，答对 %3 题。按 ← 键回到最后一题。</p></div>")
                     .arg(total)
                     .arg(done.done)
                     .arg(done.right));
    page_.flush();
}

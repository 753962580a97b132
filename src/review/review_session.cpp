#include "review/review_session.h"
#include "review/review_step.h"
#include "platform/page_view.h"
#include "practice/question_groups.h"
#include "practice/unit_answers.h"
#include "render/question_renderer.h"
#include "store/error.h"
#include "store/program_folder.h"
#include "store/question_type.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "store/view_mode.h"

namespace {
QString dayText(const QDate& day)
{
    return QStringLiteral("%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day());
}
}

ReviewSession::ReviewSession(const QSqlDatabase& db, PageView& page, const fsrs::Scheduler& scheduler)
    : db_(db)
    , page_(page)
    , scheduler_(scheduler)
{
    // A rating is written at every step: the log is synced at checkpoints rather than at
    // each commit. A power cut may lose the last ratings, never the bank.
    sql::exec(db_, QStringLiteral("PRAGMA synchronous=NORMAL"));
}

void ReviewSession::start()
{
    day_ = ReviewClock::today();
    show(nextUnit(), false);
}

ReviewSession::Unit ReviewSession::nextUnit()
{
    QuestionGroups groups(db_, page_);
    for (;;) {
        const ReviewSchedule::QueueHead head = ReviewSchedule::queueHead(db_, day_, passed_);
        if (head.first <= 0)
            return {};
        const int qid = head.first;
        const auto rows = sql::select(db_, QStringLiteral("select * from question where id=?"), {qid});
        const auto groupRows = rows.isEmpty() ? decltype(rows)()
                                              : sql::select(db_, QStringLiteral("select * from readtext where id=?"), {rows.first().value(QStringLiteral("readtextid"))});
        if (groupRows.isEmpty()) {
            // A question no longer in the bank (or in no group) leaves the queue instead of blocking it.
            ReviewSchedule::leave(db_, qid);
            continue;
        }
        Unit unit;
        unit.left = head.due;
        unit.group = groupRows.first();
        const QSqlRecord type = groups.typeOf(unit.group);
        unit.typeCode = sql::integer(type, QStringLiteral("code"));
        unit.title = sql::text(type, QStringLiteral("title"));
        if (!QuestionType::sharesText(unit.typeCode)) {
            unit.questions = rows;
            return unit;
        }
        // The group's other questions due today come along, in the group's own order.
        const QList<QSqlRecord> members = groupQuestions(db_, sql::text(unit.group, QStringLiteral("id")), ViewMode::kAdvanced);
        QList<int> ids;
        for (const QSqlRecord& q : members)
            ids.append(q.value(QStringLiteral("id")).toInt());
        const QList<int> due = ReviewSchedule::dueAmong(db_, day_, ids);
        for (const QSqlRecord& q : members)
            if (due.contains(q.value(QStringLiteral("id")).toInt()) && !passed_.contains(q.value(QStringLiteral("id")).toInt()))
                unit.questions.append(q);
        return unit;
    }
}

void ReviewSession::show(const Unit& unit, bool shellLoading)
{
    submitted_ = false;
    right_.clear();
    answered_.clear();
    unit_.clear();
    shown_ = unit;
    for (const QSqlRecord& q : unit.questions)
        unit_.append(q.value(QStringLiteral("id")).toInt());
    if (unit_.isEmpty()) {
        showSummary(false);
        return;
    }
    left_ = unit.left;
    if (!shellLoading)
        page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    QuestionGroups groups(db_, page_);
    groups.append(unit.group, unit.typeCode, unit.title, unit.questions);
    page_.flush();
}

void ReviewSession::end()
{
    unit_.clear();
    showSummary(true);
}

void ReviewSession::showSummary(bool ended)
{
    left_ = ReviewSchedule::dueCount(db_, day_);
    // Ended by the candidate, the summary takes the place of the question in the shell on show.
    if (ended)
        page_.runScript(QStringLiteral("document.body.innerHTML='';"));
    else
        page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    const QString headline = left_ == 0 ? QStringLiteral("今日复习已完成") : QStringLiteral("本次复习已结束");
    const QString done = ended || reviewed_ > 0
        ? QStringLiteral("<p id=\"fxtj\" style=\"font-size:16px\">本次复习 %1 题，答对 %2 题</p>").arg(reviewed_).arg(reviewedRight_)
        : QString();
    QString next;
    const QDateTime due = ReviewSchedule::nextDue(db_);
    if (due.isValid()) {
        const QDate day = ReviewClock::dayOf(due);
        next = QStringLiteral("下次复习：<b id=\"fxxc\">%1</b>，共 %2 题").arg(dayText(day)).arg(ReviewSchedule::dueCount(db_, day));
    } else {
        next = QStringLiteral("复习计划中还没有试题：答错的试题和收藏的试题会自动加入每日复习。");
    }
    page_.append(QStringLiteral("<div id=\"fxwc\" style=\"margin:60px 0;text-align:center;color:#00616a\">"
                                "<p style=\"font-size:24px\">")
                 + headline + QStringLiteral("</p>") + done + QStringLiteral("<p style=\"font-size:16px\">") + next + QStringLiteral("</p></div>"));
    page_.flush();
}

int ReviewSession::unanswered() const
{
    if (finished() || submitted_)
        return 0;
    return int(UnitAnswers::grade(db_, page_, shown_.typeCode, unit_).unanswered.size());
}

void ReviewSession::submit()
{
    if (finished() || submitted_)
        return;
    const UnitAnswers::Verdict graded = UnitAnswers::grade(db_, page_, shown_.typeCode, unit_);
    // A question left unanswered is neither right nor wrong: it is not rated.
    UnitAnswers::Verdict verdict;
    verdict.right = graded.right;
    for (int qid : graded.wrong)
        if (!graded.unanswered.contains(qid))
            verdict.wrong.append(qid);
    const int blanks = int(graded.unanswered.size());
    answered_ = verdict.right + verdict.wrong;
    right_ = verdict.right;
    submitted_ = true;
    // Enter and Space now go on, also from a drop-down that kept the focus.
    page_.runScript(QStringLiteral("if (document.activeElement) document.activeElement.blur();"));
    UnitAnswers::show(page_, verdict);
    UnitAnswers::reveal(page_, graded.unanswered);
    const bool allRight = verdict.wrong.isEmpty() && blanks == 0;
    QString verdictText;
    if (unit_.size() == 1)
        verdictText = blanks > 0 ? QStringLiteral("未作答") : allRight ? QStringLiteral("回答正确") : QStringLiteral("回答错误");
    else
        verdictText = QStringLiteral("答对 %1 题，答错 %2 题").arg(verdict.right.size()).arg(verdict.wrong.size())
            + (blanks > 0 ? QStringLiteral("，未答 %1 题").arg(blanks) : QString());
    QString hint = verdict.right.isEmpty() ? QStringLiteral("按空格键或回车键继续。")
                                           : QStringLiteral("按空格键或回车键继续；记得吃力请点“模糊”，毫不费力请点“简单”。");
    if (blanks > 0)
        hint += QStringLiteral("未作答的试题不记入复习，下次再复习。");
    page_.append(QStringLiteral("<div id=\"fxjg\" style=\"margin:16px 0;padding:10px 14px;border-radius:4px;font-size:17px;background:%1;color:%2\">"
                                "<b>%3</b>　%4</div>")
                     .arg(allRight ? QStringLiteral("#e8f6ec") : QStringLiteral("#fdecea"), allRight ? QStringLiteral("#1d6b35") : QStringLiteral("#9b1c1c"),
                          verdictText, hint));
    page_.flush();
    page_.runScript(QStringLiteral("var r=document.getElementById('fxjg');if(r)r.scrollIntoView(false);"));
}

void ReviewSession::rate(fsrs::Rating forRight)
{
    if (finished() || !submitted_)
        return;
    // The next page's shell loads while the ratings are stored.
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    try {
        store(forRight);
    } catch (...) {
        const Unit again = shown_;
        show(again, true);
        throw;
    }
    show(nextUnit(), true);
}

void ReviewSession::store(fsrs::Rating forRight)
{
    const QDateTime now = ReviewClock::now();
    const QDate today = ReviewClock::dayOf(now);
    sql::Transaction transaction(db_);
    for (int qid : answered_) {
        ReviewSchedule::Card card = ReviewSchedule::card(db_, qid);
        const fsrs::Rating rating = right_.contains(qid) ? forRight : fsrs::Rating::Again;
        card = ReviewStep::rate(scheduler_, card, rating, now, ReviewStep::seed(db_, qid, card.reps));
        ReviewSchedule::storeRating(db_, card, int(rating), today);
    }
    transaction.commit();
    reviewed_ += int(answered_.size());
    reviewedRight_ += int(right_.size());
    for (int qid : unit_)
        if (!answered_.contains(qid))
            passed_.append(qid);
}

void ReviewSession::pressLetter(QChar letter)
{
    // In a group the letter would not say which question it answers.
    if (finished() || submitted_ || unit_.size() != 1)
        return;
    UnitAnswers::pressLetter(page_, shown_.typeCode, unit_.first(), letter);
}

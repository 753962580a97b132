#include "review/review_session.h"
#include "review/review_step.h"
#include "platform/page_view.h"
#include "practice/question_groups.h"
#include "render/question_renderer.h"
#include "store/error.h"
#include "store/program_folder.h"
#include "store/question_type.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using QuestionType::kMatchingCode;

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
        const ReviewSchedule::QueueHead head = ReviewSchedule::queueHead(db_, day_);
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
            if (due.contains(q.value(QStringLiteral("id")).toInt()))
                unit.questions.append(q);
        return unit;
    }
}

void ReviewSession::show(const Unit& unit, bool shellLoading)
{
    submitted_ = false;
    right_.clear();
    unit_.clear();
    shown_ = unit;
    for (const QSqlRecord& q : unit.questions)
        unit_.append(q.value(QStringLiteral("id")).toInt());
    if (unit_.isEmpty()) {
        left_ = 0;
        showFinished();
        return;
    }
    left_ = unit.left;
    if (!shellLoading)
        page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    QuestionGroups groups(db_, page_);
    groups.append(unit.group, unit.typeCode, unit.title, unit.questions);
    page_.flush();
}

void ReviewSession::showFinished()
{
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    QString next;
    const QDateTime due = ReviewSchedule::nextDue(db_);
    if (due.isValid()) {
        const QDate day = ReviewClock::dayOf(due);
        next = QStringLiteral("下次复习：<b id=\"fxxc\">%1</b>，共 %2 题").arg(dayText(day)).arg(ReviewSchedule::dueCount(db_, day));
    } else {
        next = QStringLiteral("复习计划中还没有试题：答错的试题和收藏的试题会自动加入每日复习。");
    }
    page_.append(QStringLiteral("<div id=\"fxwc\" style=\"margin:60px 0;text-align:center;color:#00616a\">"
                                "<p style=\"font-size:24px\">今日复习已完成</p><p style=\"font-size:16px\">")
                 + next + QStringLiteral("</p></div>"));
    page_.flush();
}

// For each question on show, what the candidate chose: the ticked letters in option
// order, or the drop-down's letter of a matching item; null where the page lacks it.
QString ReviewSession::answersScript() const
{
    QHash<int, QJsonArray> options;
    if (shown_.typeCode != kMatchingCode)
        for (const QSqlRecord& row : sql::select(db_, QStringLiteral("select id, questionid from opinion where questionid in (") + sql::idList(unit_)
                                                           + QStringLiteral(") order by questionid, id")))
            options[row.value(1).toInt()].append(row.value(0).toString());
    QJsonArray list;
    for (int qid : unit_) {
        QJsonObject q;
        if (shown_.typeCode == kMatchingCode)
            q.insert(QStringLiteral("sel"), questionhtml::selectId(QString::number(qid)));
        else
            q.insert(QStringLiteral("ids"), options.value(qid));
        list.append(q);
    }
    return QStringLiteral("(function(qs){return qs.map(function(q){if(q.sel){var e=document.getElementById(q.sel);return e?String(e.value):null;}"
                          "var s='';q.ids.forEach(function(id){var e=document.getElementById(id);if(e&&e.checked)s+=e.value;});return s;});})(")
        + QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

void ReviewSession::submit()
{
    if (finished() || submitted_)
        return;
    const QVariantList values = page_.evaluate(answersScript()).toList();
    if (values.size() != unit_.size())
        throw PageError(QStringLiteral("页面没有应答"));
    QHash<int, QString> answers;
    for (const QSqlRecord& row : sql::select(db_, QStringLiteral("select id, answer from question where id in (") + sql::idList(unit_) + ')'))
        answers.insert(row.value(0).toInt(), row.value(1).toString().trimmed());
    QStringList rightIds, wrongIds, notes;
    for (int k = 0; k < unit_.size(); ++k) {
        const int qid = unit_.at(k);
        if (values.at(k).isNull())
            throw PageError(QStringLiteral("页面上没有试题 %1").arg(qid));
        const bool right = values.at(k).toString().trimmed() == answers.value(qid);
        (right ? rightIds : wrongIds).append(questionhtml::stemId(QString::number(qid)));
        if (right)
            right_.append(qid);
        notes.append(questionhtml::answerId(QString::number(qid)));
    }
    submitted_ = true;
    page_.writeProperty(wrongIds, QStringLiteral("color"), QStringLiteral("red"));
    page_.writeProperty(rightIds, QStringLiteral("color"), QStringLiteral("green"));
    page_.runScript(QStringLiteral("%1.forEach(function(id){var e=document.getElementById(id);if(e)e.style.display='block';});")
                        .arg(PageView::scriptLiterals(notes)));
    const bool allRight = wrongIds.isEmpty();
    const QString verdict = unit_.size() == 1 ? (allRight ? QStringLiteral("回答正确") : QStringLiteral("回答错误"))
                                               : QStringLiteral("答对 %1 题，答错 %2 题").arg(rightIds.size()).arg(wrongIds.size());
    const QString hint = rightIds.isEmpty() ? QStringLiteral("按空格键或回车键继续。")
                                            : QStringLiteral("按空格键或回车键继续；记得吃力请点“模糊”，毫不费力请点“简单”。");
    page_.append(QStringLiteral("<div id=\"fxjg\" style=\"margin:16px 0;padding:10px 14px;border-radius:4px;font-size:17px;background:%1;color:%2\">"
                                "<b>%3</b>　%4</div>")
                     .arg(allRight ? QStringLiteral("#e8f6ec") : QStringLiteral("#fdecea"), allRight ? QStringLiteral("#1d6b35") : QStringLiteral("#9b1c1c"),
                          verdict, hint));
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
    for (int qid : unit_) {
        ReviewSchedule::Card card = ReviewSchedule::card(db_, qid);
        const fsrs::Rating rating = right_.contains(qid) ? forRight : fsrs::Rating::Again;
        card = ReviewStep::rate(scheduler_, card, rating, now, ReviewStep::seed(db_, qid, card.reps));
        ReviewSchedule::storeRating(db_, card, int(rating), today);
    }
    transaction.commit();
}

void ReviewSession::pressLetter(QChar letter)
{
    // In a group the letter would not say which question it answers.
    if (finished() || submitted_ || unit_.size() != 1)
        return;
    // A matching item's drop-down by its id; a question's inputs by their name, the question's id.
    const bool matching = shown_.typeCode == kMatchingCode;
    const QString script = matching
        ? QStringLiteral("(function(e,l){if(e&&Array.from(e.options).some(function(o){return o.value===l;}))e.value=l;})(document.getElementById('%1'),'%2');")
        : QStringLiteral("(function(n,l){Array.from(document.getElementsByName(n)).forEach(function(e){if(e.value===l)"
                         "e.checked=e.type==='radio'?true:!e.checked;});})('%1','%2');");
    const QString qid = QString::number(unit_.first());
    page_.runScript(script.arg(matching ? questionhtml::selectId(qid) : qid).arg(letter));
}

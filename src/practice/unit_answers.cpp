#include "practice/unit_answers.h"
#include "platform/page_view.h"
#include "render/question_renderer.h"
#include "store/error.h"
#include "store/question_type.h"
#include "store/sql.h"
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace UnitAnswers {
namespace {
using QuestionType::kMatchingCode;

// For each question, what the candidate chose: the ticked letters in option order, or the
// drop-down's letter of a matching item; null where the page lacks it.
QString answersScript(const QSqlDatabase& db, int typeCode, const QList<int>& ids)
{
    QHash<int, QJsonArray> options;
    if (typeCode != kMatchingCode)
        for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, questionid from opinion where questionid in (") + sql::idList(ids)
                                                         + QStringLiteral(") order by questionid, id")))
            options[row.value(1).toInt()].append(row.value(0).toString());
    QJsonArray list;
    for (int qid : ids) {
        QJsonObject q;
        if (typeCode == kMatchingCode)
            q.insert(QStringLiteral("sel"), questionhtml::selectId(QString::number(qid)));
        else
            q.insert(QStringLiteral("ids"), options.value(qid));
        list.append(q);
    }
    return QStringLiteral("(function(qs){return qs.map(function(q){if(q.sel){var e=document.getElementById(q.sel);return e?String(e.value):null;}"
                          "var s='';q.ids.forEach(function(id){var e=document.getElementById(id);if(e&&e.checked)s+=e.value;});return s;});})(")
        + QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

QStringList elementIds(const QList<int>& ids, QString (*idOf)(const QString&))
{
    QStringList out;
    for (const int qid : ids)
        out.append(idOf(QString::number(qid)));
    return out;
}
}

Verdict grade(const QSqlDatabase& db, PageView& page, int typeCode, const QList<int>& questionIds)
{
    const QVariantList values = page.evaluate(answersScript(db, typeCode, questionIds)).toList();
    if (values.size() != questionIds.size())
        throw PageError(QStringLiteral("页面没有应答"));
    QHash<int, QString> answers;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, answer from question where id in (") + sql::idList(questionIds) + ')'))
        answers.insert(row.value(0).toInt(), row.value(1).toString().trimmed());
    Verdict verdict;
    for (int k = 0; k < questionIds.size(); ++k) {
        const int qid = questionIds.at(k);
        if (values.at(k).isNull())
            throw PageError(QStringLiteral("页面上没有试题 %1").arg(qid));
        const QString given = values.at(k).toString().trimmed();
        (given == answers.value(qid) ? verdict.right : verdict.wrong).append(qid);
        // An untouched drop-down holds its placeholder.
        if (given.isEmpty() || given == QStringLiteral("daan"))
            verdict.unanswered.append(qid);
    }
    return verdict;
}

void show(PageView& page, const Verdict& verdict)
{
    page.writeProperty(elementIds(verdict.wrong, questionhtml::stemId), QStringLiteral("color"), QStringLiteral("red"));
    page.writeProperty(elementIds(verdict.right, questionhtml::stemId), QStringLiteral("color"), QStringLiteral("green"));
    reveal(page, verdict.right + verdict.wrong);
}

void reveal(PageView& page, const QList<int>& questionIds)
{
    page.runScript(QStringLiteral("%1.forEach(function(id){var e=document.getElementById(id);if(e)e.style.display='block';});")
                       .arg(PageView::scriptLiterals(elementIds(questionIds, questionhtml::answerId))));
}

bool pressLetter(PageView& page, int typeCode, int questionId, QChar letter)
{
    // A matching item's drop-down by its id; a question's inputs by their name, the question's id.
    const bool matching = typeCode == kMatchingCode;
    const QString script = matching
        ? QStringLiteral("(function(e,l){if(e&&Array.from(e.options).some(function(o){return o.value===l;})){e.value=l;return true;}return false;})"
                         "(document.getElementById('%1'),'%2');")
        : QStringLiteral("(function(n,l){var hit=false;Array.from(document.getElementsByName(n)).forEach(function(e){if(e.value===l){"
                         "e.checked=e.type==='radio'?true:!e.checked;hit=true;}});return hit;})('%1','%2');");
    const QString qid = QString::number(questionId);
    return page.evaluate(script.arg(matching ? questionhtml::selectId(qid) : qid).arg(letter)).toBool();
}
}

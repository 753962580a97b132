#include "store/exam_resume_copy.h"
#include "store/marks.h"
#include "store/question_key.h"
#include "store/question_type.h"
#include "store/sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const char* const kResumeColumns[] = {"counts", "minutes", "tid", "answer", "choices", "prompted", "total"};

bool isMatching(const QString& lx)
{
    return QuestionType::kindOfLx(lx) == QuestionType::Kind::Matching;
}

// A matching group's items in order, each with its key and the choice it holds.
QJsonArray itemsOf(const QSqlDatabase& db, const QVariant& readtextId)
{
    QJsonArray items;
    for (const QSqlRecord& item : sql::select(db, QStringLiteral("select id, coalesce(lx, '') from question where readtextid = ? order by id"), {readtextId}))
        items.append(QJsonArray{QuestionKey::of(db, item.value(0).toInt()), item.value(1).toString()});
    return items;
}

// One row of the paper: tid, lx, key, answer, flag and, for a matching group, its items.
// A group is named by its first item's key.
QJsonArray rowOf(const QSqlDatabase& db, const QSqlRecord& row)
{
    const QString lx = row.value(1).toString();
    QJsonArray out{row.value(0).toString(), lx, QString(), row.value(3).toString(), row.value(4).toString()};
    if (!isMatching(lx)) {
        out[2] = QuestionKey::of(db, row.value(2).toInt());
        return out;
    }
    const QJsonArray items = itemsOf(db, row.value(2));
    out[2] = items.isEmpty() ? QString() : items.first().toArray().first().toString();
    out.append(items);
    return out;
}

// The row as this bank's drawing would have written it, from the question with the key.
QString insertOf(const QString& lx)
{
    const QString into = QStringLiteral("insert into sj (tid, lx, alt, tg, tgid, da, tp, xx, tjda, bj) ");
    if (isMatching(lx))
        return into + QStringLiteral("select ?, ?, content, '', id, '', '', opnum, ?, ? from readtext where id = (select readtextid from question where id = ?)");
    if (QuestionType::kindOfLx(lx) == QuestionType::Kind::Case)
        return into + QStringLiteral("select ?, ?, (select content from readtext where id = q.readtextid), q.content, q.id, q.answer, '', '', ?, ?"
                                     " from question q where q.id = ?");
    return into + QStringLiteral("select ?, ?, '', content, id, answer, picurl, '', ?, ? from question where id = ?");
}

// Every question of the paper by this bank's id; empty when one is missing here.
QList<int> idsOf(const QSqlDatabase& db, const QJsonArray& paper)
{
    QList<int> ids;
    for (const QJsonValue& value : paper) {
        const QJsonArray row = value.toArray();
        const int id = QuestionKey::find(db, row.at(2).toString());
        if (id == 0)
            return {};
        for (const QJsonValue& item : row.at(5).toArray())
            if (QuestionKey::find(db, item.toArray().at(0).toString()) == 0)
                return {};
        ids.append(id);
    }
    return ids;
}

void writePaper(const QSqlDatabase& db, const QJsonArray& paper, const QList<int>& ids)
{
    // The last paper's matching items get their type back before the paper goes, as a new draw does.
    Marks::restoreMatchingTypes(db);
    sql::exec(db, QStringLiteral("delete from sj"));
    for (int k = 0; k < paper.size(); ++k) {
        const QJsonArray row = paper.at(k).toArray();
        const QString lx = row.at(1).toString();
        sql::exec(db, insertOf(lx), {row.at(0).toString(), lx, row.at(3).toString(), row.at(4).toString(), ids.at(k)});
        for (const QJsonValue& item : row.at(5).toArray())
            sql::exec(db, QStringLiteral("update question set lx = ? where id = ?"),
                      {item.toArray().at(1).toString(), QuestionKey::find(db, item.toArray().at(0).toString())});
    }
}
}

namespace ExamResumeCopy {
QByteArray of(const QSqlDatabase& db)
{
    const auto resume = sql::select(db, QStringLiteral("select counts, minutes, tid, answer, choices, prompted, total from sj_resume"));
    const auto paper = sql::select(db, QStringLiteral("select tid, lx, tgid, tjda, bj from sj order by id"));
    QJsonObject copy;
    if (!resume.isEmpty() && !paper.isEmpty()) {
        for (int k = 0; k < int(std::size(kResumeColumns)); ++k)
            copy.insert(QLatin1String(kResumeColumns[k]), QJsonValue::fromVariant(resume.first().value(k)));
        QJsonArray rows;
        for (const QSqlRecord& row : paper)
            rows.append(rowOf(db, row));
        copy.insert(QStringLiteral("paper"), rows);
    }
    return QJsonDocument(copy).toJson(QJsonDocument::Compact);
}

bool take(const QSqlDatabase& db, const QByteArray& copy)
{
    const QJsonObject state = QJsonDocument::fromJson(copy).object();
    const QJsonArray paper = state.value(QStringLiteral("paper")).toArray();
    // Whatever comes, the exam this bank held is no longer the one to continue.
    sql::exec(db, QStringLiteral("delete from sj_resume"));
    if (paper.isEmpty())
        return true;
    const QList<int> ids = idsOf(db, paper);
    // A paper with a question this bank lacks cannot be sat here: it is not offered.
    if (ids.isEmpty())
        return false;
    writePaper(db, paper, ids);
    QVariantList values;
    for (const char* column : kResumeColumns)
        values.append(state.value(QLatin1String(column)).toVariant());
    sql::exec(db, QStringLiteral("insert into sj_resume (counts, minutes, tid, answer, choices, prompted, total) values (?, ?, ?, ?, ?, ?, ?)"), values);
    return true;
}
}

#include "exam/answer_capture.h"
#include "exam/answer_sheet.h"
#include "platform/page_view.h"
#include "store/marks.h"
#include "store/question_type.h"
#include "store/sql.h"

namespace {
QStringList ids(const QList<QSqlRecord>& rows)
{
    QStringList list;
    for (const auto& row : rows)
        list.append(sql::text(row, QStringLiteral("id")));
    return list;
}

QList<QSqlRecord> items(const QSqlDatabase& db, const QString& tgid)
{
    return sql::select(db, QStringLiteral("select * from question  where readtextid=") + tgid);
}
}

QString AnswerCapture::Reading::kept() const
{
    // An empty capture keeps an answer given earlier, except in a matching group.
    return answer.isEmpty() && QuestionType::kindOfLx(lx) != QuestionType::Kind::Matching ? stored : answer;
}

AnswerCapture::AnswerCapture(const QSqlDatabase& db, PageView& page)
    : db_(db)
    , page_(page)
{
}

AnswerCapture::Reading AnswerCapture::read(const QString& tid)
{
    Reading reading;
    const auto rows = sql::select(db_, QStringLiteral("select * from sj where tid=?"), {tid});
    if (rows.isEmpty())
        return reading;
    reading.found = true;
    reading.lx = sql::text(rows.first(), QStringLiteral("lx"));
    reading.tid = sql::text(rows.first(), QStringLiteral("tid"));
    reading.stored = sql::text(rows.first(), QStringLiteral("tjda"));
    const QString tgid = sql::text(rows.first(), QStringLiteral("tgid"));

    if (QuestionType::kindOfLx(reading.lx) == QuestionType::Kind::Matching) {
        const QVariantList values = page_.readProperty(ids(items(db_, tgid)), QStringLiteral("value"));
        for (const QVariant& value : values) {
            const QString text = value.toString();
            const QString choice = text == QLatin1String("daan") ? QString() : text;
            reading.choices.append(choice);
            reading.answer = choice + reading.answer;
        }
    } else {
        const auto options = sql::select(db_, QStringLiteral("select * from opinion where questionid=") + tgid);
        const QVariantList ticked = page_.readProperty(ids(options), QStringLiteral("checked"));
        for (int k = 0; k < options.size(); ++k)
            if (ticked.at(k).toBool())
                reading.answer += sql::text(options.at(k), QStringLiteral("code"));
    }
    return reading;
}

void AnswerCapture::store(const QString& tid, const QString& answer, const QStringList& choices)
{
    const auto rows = sql::select(db_, QStringLiteral("select * from sj where tid=?"), {tid});
    if (rows.isEmpty())
        return;
    if (QuestionType::kindOfLx(sql::text(rows.first(), QStringLiteral("lx"))) == QuestionType::Kind::Matching)
        Marks::keepMatchingAnswer(db_, tid, answer, ids(items(db_, sql::text(rows.first(), QStringLiteral("tgid")))), choices);
    else if (!answer.isEmpty())
        Marks::keepExamAnswer(db_, tid, answer);
}

AnswerCapture::Result AnswerCapture::capture(const QString& tid)
{
    Result result;
    const Reading reading = read(tid);
    if (!reading.found)
        return result;
    result.found = true;
    result.answer = reading.answer;
    store(reading.tid, reading.answer, reading.choices);
    result.colour = result.answer.isEmpty() ? SheetColour::visited() : SheetColour::answered();
    return result;
}

#include "store/chapter_parts.h"
#include "store/error.h"
#include "store/question_type.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include <QHash>
#include <algorithm>

namespace ChapterParts {
namespace {
// How far a group moves the page's running number: a case group takes one number
// when it has a question, a matching group always one, any other group one a question.
int numbersOf(int typeCode, int questions)
{
    if (typeCode == QuestionType::kCaseCode)
        return questions > 0 ? 1 : 0;
    if (typeCode == QuestionType::kMatchingCode)
        return 1;
    return questions;
}

QHash<QString, int> typeCodes(const QSqlDatabase& db)
{
    QHash<QString, int> codes;
    // A code that is no number draws nothing here; the page stops at its group.
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, code from qtype")))
        codes.insert(sql::text(row, QStringLiteral("id")), sql::text(row, QStringLiteral("code")).toInt());
    return codes;
}

// The questions each group of the chapter shows in the view, in one read.
QHash<QString, int> questionCounts(const QSqlDatabase& db, const QString& chapterId, const QString& viewMode)
{
    const QString mark = ViewMode::markColumn(viewMode);
    const QString filter = mark.isEmpty() ? QString() : QStringLiteral(" and ") + mark + QStringLiteral("='1'");
    QHash<QString, int> counts;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select readtextid, count(*) from question where readtextid in "
                                                                "(select id from readtext where treeid=")
                                                     + chapterId + QStringLiteral(")") + filter + QStringLiteral(" group by readtextid")))
        counts.insert(row.value(0).toString(), row.value(1).toInt());
    return counts;
}

class Splitter {
public:
    Layout done(Layout layout)
    {
        close();
        layout.parts = parts_.isEmpty() ? QVector<Part>{Part{}} : parts_;
        layout.numbers = next_ - 1;
        return layout;
    }

    void add(const QSqlRecord& group, int typeCode, int questions)
    {
        // An empty group stands where it is: it may still show a heading or a number.
        if (questions == 0) {
            place({group, typeCode, 0, 0, true});
            return;
        }
        if (QuestionType::sharesText(typeCode)) {
            if (current_.questions > 0 && current_.questions + questions > kQuestionsPerPart)
                close();
            place({group, typeCode, 0, questions, true});
            return;
        }
        for (int offset = 0; offset < questions;) {
            if (current_.questions >= kQuestionsPerPart)
                close();
            const int count = std::min(questions - offset, kQuestionsPerPart - current_.questions);
            place({group, typeCode, offset, count, count == questions});
            offset += count;
        }
    }

private:
    void place(const Slice& slice)
    {
        if (!open_) {
            current_ = Part{};
            current_.firstNumber = next_;
            open_ = true;
        }
        current_.slices.append(slice);
        current_.questions += slice.count;
        next_ += numbersOf(slice.typeCode, slice.count);
    }

    void close()
    {
        if (!open_)
            return;
        current_.lastNumber = next_ - 1;
        parts_.append(current_);
        open_ = false;
    }

    QVector<Part> parts_;
    Part current_;
    bool open_ = false;
    int next_ = 1;
};
}

Layout layout(const QSqlDatabase& db, int chapterId, const QString& viewMode)
{
    const auto chapter = sql::select(db, QStringLiteral("select * from tree where id=") + QString::number(chapterId));
    if (chapter.isEmpty())
        throw KaivoraError(QStringLiteral("章节不存在"));
    Layout result;
    result.chapterId = sql::text(chapter.first(), QStringLiteral("id"));
    const auto groups = sql::select(db, QStringLiteral("select * from readtext where treeid=") + result.chapterId + QStringLiteral(" order by qtypeid"));
    const QHash<QString, int> codes = typeCodes(db);
    const QHash<QString, int> counts = questionCounts(db, result.chapterId, viewMode);
    Splitter splitter;
    for (const QSqlRecord& group : groups)
        splitter.add(group, codes.value(sql::text(group, QStringLiteral("qtypeid"))), counts.value(sql::text(group, QStringLiteral("id"))));
    return splitter.done(result);
}

QList<QSqlRecord> questions(const QSqlDatabase& db, const Slice& slice, const QString& viewMode)
{
    const QString statement = ViewMode::groupQuestionsStatement(viewMode, sql::text(slice.group, QStringLiteral("id")));
    if (slice.whole)
        return sql::select(db, statement);
    return sql::select(db, statement + QStringLiteral(" limit %1 offset %2").arg(slice.count).arg(slice.offset));
}
}

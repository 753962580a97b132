#include "exam/paper_outline.h"
#include "store/question_type.h"
#include "store/sql.h"

namespace {
const char* const kOrdinals[] = {"一", "二", "三", "四", "五", "六"};

// The chapters of the paper's questions, climbed to the bank's top level.
const char kUnitsOfPaper[] =
    "with recursive up(id, parentid, nodename) as ("
    " select id, parentid, nodename from tree where id in ("
    "  select treeid from readtext where id in (select readtextid from question where id in (select tgid from sj where lx<>?))"
    "  or id in (select tgid from sj where lx=?))"
    " union select t.id, t.parentid, t.nodename from tree t join up on t.id = up.parentid)"
    "select nodename from up where parentid = 0 order by id";
}

PaperOutline PaperOutline::read(const QSqlDatabase& db)
{
    PaperOutline outline;
    const QString matching = QuestionType::lxOf(QuestionType::Kind::Matching);
    QList<QuestionType::Kind> order;
    for (const auto& row : sql::select(db, QStringLiteral("select lx, tgid from sj"))) {
        const auto kind = QuestionType::kindOfLx(sql::text(row, QStringLiteral("lx")));
        if (!kind)
            continue;
        int index = int(order.indexOf(*kind));
        if (index < 0) {
            index = int(order.size());
            order.append(*kind);
            outline.parts_.append({QuestionType::partName(*kind), 0, 0});
        }
        Part& part = outline.parts_[index];
        if (*kind != QuestionType::Kind::Matching) {
            ++part.questions;
            continue;
        }
        ++part.groups;
        part.questions += int(sql::select(db, QStringLiteral("select id from question where readtextid=?"),
                                          {sql::text(row, QStringLiteral("tgid"))}).size());
    }
    for (const auto& row : sql::select(db, QString::fromLatin1(kUnitsOfPaper), {matching, matching}))
        outline.units_.append(sql::text(row, QStringLiteral("nodename")));
    return outline;
}

QString PaperOutline::description() const
{
    QStringList lines{QStringLiteral("本试卷共 %1 部分：").arg(parts_.size())};
    for (int k = 0; k < parts_.size(); ++k) {
        const Part& part = parts_.at(k);
        const QString ordinal = k < int(std::size(kOrdinals)) ? QString::fromUtf8(kOrdinals[k]) : QString::number(k + 1);
        const QString size = part.groups > 0 ? QStringLiteral("%1 组 %2 题").arg(part.groups).arg(part.questions)
                                             : QStringLiteral("%1 题").arg(part.questions);
        lines.append(QStringLiteral("第%1部分 %2，%3").arg(ordinal, part.name, size));
    }
    return lines.join(QLatin1Char('\n'));
}

QString PaperOutline::unitsText() const
{
    return units_.join(QStringLiteral("、"));
}

#include "exam/paper_plan.h"
#include "exam/paper_drawing.h"
#include "exam/paper_preset.h"
#include "store/question_type.h"
#include "store/sql.h"
#include <cmath>

namespace {
using QuestionType::Kind;
const Kind kKinds[4] = {Kind::Single, Kind::Multiple, Kind::Case, Kind::Matching};

// The groups of a part, within the unit. Cases and matching groups are drawn from their
// own type alone, single and multiple choice from all the types of the part.
QString partGroups(int part, qint64 unit)
{
    QStringList ids;
    const QList<int> qtypeids = QuestionType::qtypeidsOf(kKinds[part]);
    for (const int id : part < 2 ? qtypeids : qtypeids.mid(0, 1))
        ids << QString::number(id);
    QString statement = QStringLiteral("select id from readtext where qtypeid in (%1)").arg(ids.join(QLatin1Char(',')));
    if (unit != 0)
        statement += QStringLiteral(" and id in (") + PaperDrawing::unitGroups(unit) + QLatin1Char(')');
    return statement;
}

int count(const QSqlDatabase& db, const QString& statement)
{
    return sql::select(db, QStringLiteral("select count(*) from (") + statement + QLatin1Char(')')).first().value(0).toInt();
}

// Questions per unit of a part: 1 for single and multiple choice, else the unit's average.
double perUnit(const PaperUnits::Stock& stock, int part)
{
    return stock.units[part] > 0 ? double(stock.questions[part]) / stock.units[part] : 1.0;
}
}

PaperChoice PaperChoice::load(const QSqlDatabase& db)
{
    PaperChoice choice;
    const auto rows = sql::select(db, QStringLiteral("select unit, preset from ts_paper limit 1"));
    if (rows.isEmpty())
        return choice;
    choice.preset = rows.first().value(1).toInt() == 1;
    const qint64 unit = rows.first().value(0).toLongLong();
    for (const PaperUnits::Unit& known : PaperUnits::all(db))
        if (known.id == unit)
            choice.unit = unit;
    return choice;
}

void PaperChoice::save(const QSqlDatabase& db) const
{
    sql::Transaction transaction(db);
    sql::exec(db, QStringLiteral("delete from ts_paper"));
    sql::exec(db, QStringLiteral("insert into ts_paper (unit, preset) values (?, ?)"), {unit, preset ? 1 : 0});
    transaction.commit();
}

PaperPlan PaperPlan::next(const QSqlDatabase& db)
{
    const PaperChoice choice = PaperChoice::load(db);
    const PaperUnits::Stock stock = PaperUnits::stock(db, choice.unit);
    PaperPlan plan;
    plan.unit = choice.unit;
    if (!choice.preset) {
        plan.counts = PaperDrawing(db).readCounts();
        for (int k = 0; k < 4; ++k)
            plan.questions[k] = int(std::lround(plan.counts[k] * perUnit(stock, k)));
        return plan;
    }
    const PaperPreset preset = PaperPreset::load();
    plan.minutes = preset.minutes;
    plan.questions = preset.questionsPerPart();
    for (int k = 0; k < 4; ++k) {
        const int wanted = plan.questions[k];
        plan.counts[k] = wanted > 0 ? std::max(1, int(std::lround(wanted / perUnit(stock, k)))) : 0;
    }
    return plan;
}

namespace PaperUnits {
QList<Unit> all(const QSqlDatabase& db)
{
    QList<Unit> units;
    for (const auto& row : sql::select(db, QStringLiteral("select id, nodename from tree where code=1 order by id")))
        units.append({row.value(0).toLongLong(), row.value(1).toString()});
    return units;
}

Stock stock(const QSqlDatabase& db, qint64 unit)
{
    Stock stock;
    for (int k = 0; k < 4; ++k) {
        const QString groups = partGroups(k, unit);
        const QString questions = QStringLiteral("select id from question where readtextid in (") + groups + QLatin1Char(')');
        stock.questions[k] = count(db, questions);
        stock.units[k] = k < 2 ? stock.questions[k] : count(db, groups);
    }
    return stock;
}

QString shortfall(const QSqlDatabase& db, const PaperPlan& plan, const QString& unitName)
{
    const Stock held = stock(db, plan.unit);
    bool isShort = false;
    int needed = 0, can = 0;
    QStringList parts;
    for (int k = 0; k < 4; ++k) {
        if (plan.counts[k] <= 0)
            continue;
        const bool partShort = plan.counts[k] > held.units[k];
        isShort = isShort || partShort;
        const int given = partShort ? held.questions[k] : plan.questions[k];
        needed += plan.questions[k];
        can += given;
        parts << QuestionType::partName(kKinds[k]) + QStringLiteral(" %1 题").arg(given);
    }
    if (!isShort)
        return QString();
    const QString subject = plan.unit != 0 ? QStringLiteral("科目「%1」").arg(unitName) : QStringLiteral("题库");
    return QStringLiteral("%1的试题不够组成这份试卷：需要 %2 题，最多只能抽出 %3 题（%4）。是否仍用这些试题组卷？")
        .arg(subject)
        .arg(needed)
        .arg(can)
        .arg(parts.join(QStringLiteral("、")));
}
}

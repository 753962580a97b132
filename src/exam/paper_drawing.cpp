#include "exam/paper_drawing.h"
#include "exam/draw_source.h"
#include "store/bank_revision.h"
#include "store/bank_version.h"
#include "store/error.h"
#include "store/marks.h"
#include "store/question_type.h"
#include "store/sql.h"
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
using QuestionType::Kind;
const Kind kKinds[4] = {Kind::Single, Kind::Multiple, Kind::Case, Kind::Matching};

// The groups of a paper part's standard types.
QString groupsOf(Kind kind)
{
    QStringList ids;
    for (const int id : QuestionType::qtypeidsOf(kind))
        ids << QString::number(id);
    return QStringLiteral("select id from readtext where qtypeid in (%1)").arg(ids.join(QLatin1Char(',')));
}

// What a part draws from: single and multiple choice questions by the type an exam wrote
// into them, case texts and matching groups by their own type.
QString candidatesOf(Kind kind)
{
    if (kind == Kind::Case || kind == Kind::Matching)
        return QStringLiteral("select * from readtext  where qtypeid=%1 order by qtypeid").arg(QuestionType::qtypeidsOf(kind).first());
    return QStringLiteral("select * from question  where lx= '%1'").arg(QuestionType::lxOf(kind));
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.prepare(statement))
        throw KaivoraError(query.lastError().text());
    return query;
}

void run(QSqlQuery& query, const QVariantList& values)
{
    for (int k = 0; k < values.size(); ++k)
        query.bindValue(k, values.at(k));
    if (!query.exec())
        throw KaivoraError(query.lastError().text());
}

// A part's candidates as draw_pool numbers them: kind 1 to 4 for the paper's parts.
int poolKind(int part)
{
    return part + 1;
}

// The cursor of a walk: advancing from the last candidate sets the end flag and
// leaves the cursor where it is.
struct Cursor {
    int size;
    int at = 0;
    bool end;
    explicit Cursor(int n) : size(n), end(n == 0) {}
    void advance(int times)
    {
        if (times <= 0 || end)
            return;
        if (at + times < size) {
            at += times;
        } else {
            at = size - 1;
            end = true;
        }
    }
};
}

PaperDrawing::PaperDrawing(const QSqlDatabase& db, qint64 unit)
    : db_(db)
    , unit_(unit)
{
}

QString PaperDrawing::withinUnit(const QString& candidates, const QString& groupColumn) const
{
    if (unit_ == 0)
        return candidates;
    return QStringLiteral("select * from (") + candidates + QStringLiteral(") where ") + groupColumn + QStringLiteral(" in (") + unitGroups(unit_)
        + QLatin1Char(')');
}

QString PaperDrawing::unitGroups(qint64 unit)
{
    // union, not union all: a tree that loops back on itself still ends.
    return QStringLiteral("select id from readtext where treeid in (with recursive unit_tree(id) as (select %1 union "
                          "select tree.id from tree join unit_tree on tree.parentid = unit_tree.id) select id from unit_tree)")
        .arg(unit);
}

void PaperDrawing::refreshExamTypes()
{
    sql::Transaction transaction(db_);
    writeExamTypes();
    transaction.commit();
}

void PaperDrawing::prepareCandidates()
{
    const QString revision = BankRevision::of(db_);
    const auto built = sql::select(db_, QStringLiteral("select revision from draw_pool_info where unit=?"), {unit_});
    if (!revision.isEmpty() && !built.isEmpty() && built.first().value(0).toString() == revision) {
        repairExamTypes();
        return;
    }
    writeExamTypes();
    // Lists of other units built at another count are stale as well; they are built again
    // when their unit is drawn from.
    sql::exec(db_, QStringLiteral("delete from draw_pool where unit=? or unit in (select unit from draw_pool_info where revision is not ?)"),
              {unit_, revision});
    sql::exec(db_, QStringLiteral("delete from draw_pool_info where unit=? or revision is not ?"), {unit_, revision});
    for (int t = 0; t < 4; ++t)
        sql::exec(db_, QStringLiteral("insert into draw_pool (unit, kind, seq, id) select %1, %2, row_number() over (order by id) - 1, id from (%3)")
                           .arg(unit_)
                           .arg(poolKind(t))
                           .arg(withinUnit(candidatesOf(kKinds[t]), t < 2 ? QStringLiteral("readtextid") : QStringLiteral("id"))));
    sql::exec(db_, QStringLiteral("insert into draw_pool_info (unit, revision) values (?, ?)"), {unit_, revision.isNull() ? QStringLiteral("") : revision});
}

void PaperDrawing::repairExamTypes()
{
    // With the questions unchanged since the lists were built, only the items of the last
    // paper's matching groups can hold anything but their exam type: the choices made.
    // Those groups were of the matching type when drawn, and a change of type moves the count.
    Marks::restoreMatchingTypes(db_);
}

void PaperDrawing::writeExamTypes()
{
    // Rows that already hold their code are left alone: after the first exam only the
    // matching items the last exam wrote into change.
    for (const Kind kind : kKinds)
        sql::exec(db_, QStringLiteral("update question set lx='") + QuestionType::lxOf(kind) + QStringLiteral("' where readtextid in (") + groupsOf(kind)
                           + QStringLiteral(") and lx is not '") + QuestionType::lxOf(kind) + QStringLiteral("'"));
}

std::array<int, 4> PaperDrawing::readCounts()
{
    std::array<int, 4> counts{0, 0, 0, 0};
    const auto rows = sql::select(db_, QStringLiteral("select * from ts"));
    for (int k = 0; k < 4 && k < rows.size(); ++k) {
        // A count never saved reads as 0.
        if (!sql::text(rows.at(k), QStringLiteral("txs")).trimmed().isEmpty())
            counts[k] = sql::integer(rows.at(k), QStringLiteral("txs"));
    }
    return counts;
}

int PaperDrawing::writeUnits(const std::array<int, 4>& counts, DrawSource& draws)
{
    sql::exec(db_, QStringLiteral("delete from sj"));
    QSqlQuery single = prepared(db_, QStringLiteral("insert into sj (tid, lx, alt, tg, tgid, da, tp, xx) "
                                                    "select ?, ?, '', content, id, answer, picurl, '' from question where id=?"));
    QSqlQuery caseRows = prepared(db_, QStringLiteral("insert into sj (tid, lx, alt, tg, tgid, da, tp, xx) "
                                                      "select ? || '.' || itemnum, '%1', (select content from readtext where id=?), "
                                                      "content, id, answer, '', '' from question where readtextid=?")
                                           .arg(QuestionType::lxOf(Kind::Case)));
    QSqlQuery matching = prepared(db_, QStringLiteral("insert into sj (tid, lx, alt, tg, tgid, da, tp, xx) "
                                                      "select ?, '%1', content, '', id, '', '', opnum from readtext where id=?")
                                           .arg(QuestionType::lxOf(Kind::Matching)));
    QSqlQuery size = prepared(db_, QStringLiteral("select coalesce(max(seq) + 1, 0) from draw_pool where unit=%1 and kind=?").arg(unit_));
    QSqlQuery at = prepared(db_, QStringLiteral("select id from draw_pool where unit=%1 and kind=? and seq=?").arg(unit_));
    int i = 1;
    int target = 0;
    int written = 0;
    for (int t = 0; t < 4; ++t) {
        const int c = counts[t];
        target += std::max(c, 0);
        if (c <= 0)
            continue;
        run(size, {poolKind(t)});
        size.next();
        const int n = size.value(0).toInt();
        size.finish();
        const int step = n / c;
        Cursor cursor(n);
        QSet<int> taken;
        while (!cursor.end) {
            const int k = step > 0 ? draws.draw(step) : 0;
            if (!(i == 1 && k == 0))
                cursor.advance(k + 1);
            if (i > target) {
                cursor.advance(1);
            } else if (!taken.contains(cursor.at)) {
                // A skip past the end stops on the last candidate, which may have been taken just before.
                taken.insert(cursor.at);
                const QString tid = QString::number(i);
                run(at, {poolKind(t), cursor.at});
                at.next();
                const qint64 id = at.value(0).toLongLong();
                at.finish();
                if (t < 2) {
                    run(single, {tid, QuestionType::lxOf(kKinds[t]), id});
                    written += single.numRowsAffected();
                } else if (t == 2) {
                    run(caseRows, {tid, id, id});
                    written += caseRows.numRowsAffected();
                } else {
                    run(matching, {tid, id});
                    written += matching.numRowsAffected();
                }
                ++i;
            }
            if (step - k - 2 > 0)
                cursor.advance(step - k - 2);
        }
    }
    return written;
}

std::array<int, 4> PaperDrawing::draw(DrawSource& draws)
{
    const std::array<int, 4> counts = readCounts();
    draw(draws, counts);
    return counts;
}

void PaperDrawing::draw(DrawSource& draws, const std::array<int, 4>& counts)
{
    // The numbered lists come with the bank's fourth step; the program's own
    // connections have it already.
    BankVersion::bringUpToDate(db_);
    // One transaction, so that the bank waits for the disk once per drawing.
    sql::Transaction transaction(db_);
    prepareCandidates();
    writeUnits(counts, draws);
    transaction.commit();
}

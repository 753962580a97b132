#pragma once
#include <QSqlDatabase>
#include <QString>
#include <array>

class DrawSource;

// Draws a new exam paper into sj: the exam types of the bank refreshed, the counts
// read from ts, and for each type a walk over its candidates that spreads the taken
// units over the whole list. The candidates are read from numbered lists kept in the
// bank (draw_pool), built again only when the questions changed, so that a draw reads
// the rows it takes and not the bank.
class PaperDrawing {
public:
    // unit: the tree id of the 科目 the paper draws from; 0 the whole bank.
    explicit PaperDrawing(const QSqlDatabase& db, qint64 unit = 0);

    // The ids of the groups in a unit's chapters, as a statement.
    static QString unitGroups(qint64 unit);

    // Writes lx of every question from its group's type; this also clears the
    // matching choices an earlier exam left there.
    void refreshExamTypes();
    // txs of the rows of ts by position: single, multiple, case texts, matching groups.
    std::array<int, 4> readCounts();
    // All three in order, all or nothing; returns the counts read.
    std::array<int, 4> draw(DrawSource& draws);
    // The same with the counts given instead of those of ts.
    void draw(DrawSource& draws, const std::array<int, 4>& counts);

private:
    // The exam types and the numbered lists: rebuilt when the bank's revision moved,
    // otherwise only the choices the last exam left are put back.
    void prepareCandidates();
    void repairExamTypes();
    void writeExamTypes();
    // A candidate list kept to the unit's groups; groupColumn holds a candidate's group.
    QString withinUnit(const QString& candidates, const QString& groupColumn) const;
    int writeUnits(const std::array<int, 4>& counts, DrawSource& draws);

    QSqlDatabase db_;
    qint64 unit_ = 0;
};

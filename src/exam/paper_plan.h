#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

// The settings' choice of paper, kept in ts_paper: the 科目 it draws from and whether it
// follows the real exam's preset instead of the counts of ts.
struct PaperChoice {
    qint64 unit = 0; // the tree id of a unit; 0 the whole bank
    bool preset = false;

    // A unit the bank no longer holds reads as the whole bank.
    static PaperChoice load(const QSqlDatabase& db);
    void save(const QSqlDatabase& db) const;
};

// What the next paper draws, and in how many minutes.
struct PaperPlan {
    qint64 unit = 0;
    // Units of each part as ts counts them: single and multiple questions, case texts,
    // matching groups.
    std::array<int, 4> counts{};
    // The questions those units come to (for cases and groups, by the unit's average).
    std::array<int, 4> questions{};
    int minutes = 90;

    static PaperPlan next(const QSqlDatabase& db);
};

namespace PaperUnits {
struct Unit {
    qint64 id;
    QString name;
};
// The units of the bank, the roots of the chapter tree.
QList<Unit> all(const QSqlDatabase& db);

// What a unit (0 the whole bank) holds for each part: units as ts counts them, and questions.
struct Stock {
    std::array<int, 4> units{};
    std::array<int, 4> questions{};
};
Stock stock(const QSqlDatabase& db, qint64 unit);

// Why the plan's unit cannot give its paper, naming how many questions it can give, and
// asking whether to go on with those; empty when the unit holds enough.
QString shortfall(const QSqlDatabase& db, const PaperPlan& plan, const QString& unitName);
}

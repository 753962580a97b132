#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QVector>

class QChart;

// The daily review in the study record: reviews per day over the last 30 days, split
// into right and wrong, and the questions falling due on each of the next 30 days.
namespace ReviewChart {
constexpr int kDays = 30;

struct Figures {
    QDate today;
    QVector<int> right;    // per day, the oldest first, today last
    QVector<int> wrong;
    QVector<int> forecast; // per day from today
    int reviews() const;
    int rightShare() const; // whole percent of reviews answered right
    bool empty() const;
};

Figures read(const QSqlDatabase& db, const QDate& today);
// New charts; the caller owns them.
QChart* history(const Figures& figures);
QChart* forecast(const Figures& figures);
}

#include "record/review_chart.h"
#include "store/review_schedule.h"
#include "store/study_record.h"
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace ReviewChart {
namespace {
const QColor kRight(46, 148, 76);
const QColor kWrong(214, 64, 52);
const QColor kTeal(0, 134, 143);

QBarSet* bars(const QString& name, const QColor& colour, const QVector<int>& values)
{
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    for (int v : values)
        set->append(v);
    return set;
}

QChart* chartOf(QAbstractBarSeries* series, const QDate& first, int highest)
{
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    // Thirty narrow columns: a date under every fifth.
    auto* x = new QCategoryAxis(chart);
    x->setRange(-0.5, kDays - 0.5);
    x->setStartValue(-0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int d = 0; d < kDays; d += 5) {
        const QDate day = first.addDays(d);
        x->append(QStringLiteral("%1/%2").arg(day.month()).arg(day.day()), d);
    }
    x->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis(chart);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setRange(0, std::max(4, highest));
    y->applyNiceNumbers();
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return chart;
}
}

int Figures::reviews() const
{
    int n = 0;
    for (int k = 0; k < right.size(); ++k)
        n += right.at(k) + wrong.at(k);
    return n;
}

int Figures::rightShare() const
{
    int r = 0;
    for (int v : right)
        r += v;
    return StudyRecord::percentOf(r, reviews());
}

bool Figures::empty() const
{
    return reviews() == 0 && std::all_of(forecast.cbegin(), forecast.cend(), [](int v) { return v == 0; });
}

Figures read(const QSqlDatabase& db, const QDate& today)
{
    Figures f;
    f.today = today;
    f.right.fill(0, kDays);
    f.wrong.fill(0, kDays);
    const QDate first = today.addDays(1 - kDays);
    for (const ReviewSchedule::ReviewDay& day : ReviewSchedule::reviewsPerDay(db, first, today)) {
        const int k = int(first.daysTo(day.day));
        f.right[k] = day.right;
        f.wrong[k] = day.reviews - day.right;
    }
    f.forecast = ReviewSchedule::forecast(db, today, kDays);
    return f;
}

QChart* history(const Figures& f)
{
    auto* series = new QStackedBarSeries;
    series->append(bars(QStringLiteral("答对"), kRight, f.right));
    series->append(bars(QStringLiteral("答错"), kWrong, f.wrong));
    int highest = 0;
    for (int k = 0; k < kDays; ++k)
        highest = std::max(highest, f.right.at(k) + f.wrong.at(k));
    QChart* chart = chartOf(series, f.today.addDays(1 - kDays), highest);
    chart->setTitle(QStringLiteral("近 30 天复习 %1 次，答对 %2%").arg(f.reviews()).arg(f.rightShare()));
    return chart;
}

QChart* forecast(const Figures& f)
{
    auto* series = new QBarSeries;
    series->append(bars(QStringLiteral("待复习"), kTeal, f.forecast));
    const int highest = f.forecast.isEmpty() ? 0 : *std::max_element(f.forecast.cbegin(), f.forecast.cend());
    QChart* chart = chartOf(series, f.today, highest);
    chart->setTitle(QStringLiteral("未来 30 天每天到期的复习"));
    return chart;
}
}

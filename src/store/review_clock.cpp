#include "store/review_clock.h"
#include <QTime>

namespace ReviewClock {
namespace {
constexpr int kDayStartHour = 4;

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> set;
    return set;
}
}

QDateTime now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void set(std::function<QDateTime()> source)
{
    clock() = std::move(source);
}

QDate dayOf(const QDateTime& moment)
{
    // One conversion to local time: a replay of many ratings makes many of them.
    if (!moment.isValid())
        return QDate();
    return QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch() - kDayStartHour * 3600).date();
}

QDateTime startOf(const QDate& day)
{
    return QDateTime(day, QTime(kDayStartHour, 0));
}

QDate today()
{
    return dayOf(now());
}
}

#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

// The time the daily review lives by. A review day starts at 4 a.m. local time, so a
// late evening's reviews still count for the day they belong to. Tests set the clock
// instead of moving the machine's.
namespace ReviewClock {
QDateTime now();
// An empty function gives the machine's clock back.
void set(std::function<QDateTime()> clock);

// The review day a moment belongs to.
QDate dayOf(const QDateTime& moment);
// 4 a.m. local time of that day: where it starts.
QDateTime startOf(const QDate& day);
QDate today();
}

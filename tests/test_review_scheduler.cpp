// The daily review's scheduler against the reference values the FSRS project publishes.
#include "review/fsrs.h"
#include "store/review_clock.h"
#include <QTest>
#include <cmath>

// Lets the data tables below carry lists of doubles as columns for stabilities and difficulties.
Q_DECLARE_METATYPE(QList<double>)

namespace {
using fsrs::Rating;

// The FSRS-5 weights of the ts-fsrs long-term scheduler tests; FSRS-6 reads a 19-weight
// set with w19 = 0 and the FSRS-5 decay w20 = 0.5.
constexpr std::array<double, 21> kFsrs5Weights{0.4197, 1.1869, 3.0412, 15.2441, 7.1434, 0.6477, 1.0007, 0.0674, 1.6597, 0.1712, 1.1178,
                                               2.0225, 0.0904, 0.3025, 2.1214, 0.2498, 2.9466, 0.4891, 0.6468, 0.0,    0.5};

// Maps each letter to a rating: A is Again, H is Hard and G is Good, and any other character, E
// included, becomes Easy, so "AHGE" gives the four ratings in order.
QList<Rating> ratings(const QString& letters)
{
    QList<Rating> list;
    for (QChar c : letters)
        list.append(c == 'A' ? Rating::Again : c == 'H' ? Rating::Hard : c == 'G' ? Rating::Good : Rating::Easy);
    return list;
}

// Builds parameters from the given weights with fuzz off and a cap of 36500 days, so reference
// intervals such as 1158 days are compared uncut rather than stopped at the 365-day default.
fsrs::Parameters plain(const std::array<double, 21>& w)
{
    fsrs::Parameters p;
    p.w = w;
    p.fuzz = false;
    p.maximumInterval = 36500;
    return p;
}
}

// Each _data slot fills the rows that QTest feeds, one at a time, to the slot of the same name
// without the suffix.
class TestReviewScheduler : public QObject {
    Q_OBJECT
private slots:
    void longTermSequence_data();
    void longTermSequence();
    void fsrs6MemoryState();
    void fsrs6FirstRatings();
    void intervalsCappedAndOrdered();
    void fuzzSpreadsWithinRange();
    void retentionShortensIntervals();
    void dayStartsAtFour_data();
    void dayStartsAtFour();
};

// Source: open-spaced-repetition/ts-fsrs, packages/fsrs/__tests__/impl/long-term_scheduler.test.ts
// (tests test1 to test5: enable_short_term false, no fuzz, each review on the day it fell due).
void TestReviewScheduler::longTermSequence_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<QList<double>>("stabilities");
    QTest::addColumn<QList<double>>("difficulties");
    QTest::newRow("test1") << "GGGGGGAAGGGGG" << QList<int>{3, 13, 48, 155, 445, 1158, 17, 3, 11, 37, 112, 307, 773}
                           << QList<double>{3.0412, 13.09130698, 48.15848988, 154.93732625, 445.05562739, 1158.07779739, 16.63063166,
                                            3.01732209, 11.42247264, 37.37521902, 111.8752758, 306.5974569, 772.94026648}
                           << QList<double>{4.49094334, 4.26664289, 4.05746029, 3.86237659, 3.68044154, 3.51076891, 4.69833071,
                                            5.55956298, 5.26323756, 4.98688448, 4.72915759, 4.4888015, 4.26464541};
    QTest::newRow("test2") << "AHGEAHGE" << QList<int>{1, 2, 6, 41, 4, 7, 21, 133}
                           << QList<double>{0.4197, 1.0344317, 5.5356759, 41.0033667, 4.46605519, 6.67743292, 20.88868155, 132.81849454}
                           << QList<double>{7.1434, 7.03653841, 6.64066485, 5.92312772, 6.44779861, 6.45995078, 6.10293922, 5.36588547};
    QTest::newRow("test3") << "HGEAHGEA" << QList<int>{2, 7, 54, 5, 8, 26, 171, 8}
                           << QList<double>{1.1869, 6.59167572, 53.76078737, 5.0853693, 8.09786749, 25.52991279, 171.16195166, 8.11072373}
                           << QList<double>{6.23225985, 5.89059466, 5.14583392, 5.884097, 5.99269555, 5.667177, 4.91430736, 5.71619151};
    QTest::newRow("test4") << "GEAHGEAH" << QList<int>{3, 33, 4, 7, 26, 193, 9, 14}
                           << QList<double>{3.0412, 32.65484522, 4.22256838, 7.2325009, 25.52681746, 193.36618775, 8.63899847, 14.31323867}
                           << QList<double>{4.49094334, 3.69538259, 4.83221448, 5.12078462, 4.85403286, 4.07165035, 5.1050878, 5.34697075};
    QTest::newRow("test5") << "EAHGEAHG" << QList<int>{15, 3, 6, 27, 240, 10, 17, 60}
                           << QList<double>{15.2441, 3.25621013, 6.32684549, 26.56339029, 239.70462771, 9.75621519, 17.06035531, 59.59547542}
                           << QList<double>{1.16304343, 2.99573557, 3.59851762, 3.43436666, 2.60045771, 4.03816348, 4.46259158, 4.24020203};
}

void TestReviewScheduler::longTermSequence()
{
    QFETCH(QString, sequence);
    QFETCH(QList<int>, intervals);
    QFETCH(QList<double>, stabilities);
    QFETCH(QList<double>, difficulties);
    // Starts from an empty memory with zero elapsed days; each later review falls exactly on the
    // day the previous outcome set, so elapsed becomes the last interval.
    const fsrs::Scheduler scheduler(plain(kFsrs5Weights));
    fsrs::Memory memory;
    int elapsed = 0;
    const QList<Rating> list = ratings(sequence);
    for (int k = 0; k < list.size(); ++k) {
        // The last argument is the seed that fuzzSpreadsWithinRange varies; with fuzz off it has
        // no effect here.
        const fsrs::Outcome outcome = scheduler.review(memory, elapsed, list.at(k), 0);
        // Stability is checked relative to its size, so at 1158.08 days the error may reach about
        // 0.116, while difficulty uses a fixed 1e-4.
        QVERIFY2(std::abs(outcome.memory.stability - stabilities.at(k)) < 1e-4 * std::max(1.0, stabilities.at(k)),
                 qPrintable(QStringLiteral("step %1 stability %2").arg(k).arg(outcome.memory.stability, 0, 'f', 8)));
        QVERIFY2(std::abs(outcome.memory.difficulty - difficulties.at(k)) < 1e-4,
                 qPrintable(QStringLiteral("step %1 difficulty %2").arg(k).arg(outcome.memory.difficulty, 0, 'f', 8)));
        QCOMPARE(outcome.interval, intervals.at(k));
        memory = outcome.memory;
        elapsed = outcome.interval;
    }
}

// Source: open-spaced-repetition/ts-fsrs, packages/fsrs/__tests__/FSRS-6.test.ts, "memory state[long-term]"
// with the FSRS-6 default weights; the values come from fsrs-rs src/inference.rs.
void TestReviewScheduler::fsrs6MemoryState()
{
    const fsrs::Scheduler scheduler(plain(fsrs::kDefaultWeights));
    const QList<Rating> list = ratings("AGGGGG");
    // Again on the first day, a same-day Good, then reviews 1, 3, 8 and 21 days apart.
    const int elapsed[] = {0, 0, 1, 3, 8, 21};
    fsrs::Memory memory;
    for (int k = 0; k < list.size(); ++k)
        memory = scheduler.next(memory, elapsed[k], list.at(k));
    QVERIFY2(std::abs(memory.stability - 53.335106) < 1e-4, qPrintable(QString::number(memory.stability, 'f', 6)));
    QVERIFY2(std::abs(memory.difficulty - 6.3574867) < 1e-4, qPrintable(QString::number(memory.difficulty, 'f', 7)));
}

// Source: the same file, "first repeat": a new question's stability and difficulty by rating.
void TestReviewScheduler::fsrs6FirstRatings()
{
    const fsrs::Scheduler scheduler(plain(fsrs::kDefaultWeights));
    const double stability[] = {0.212, 1.2931, 2.3065, 8.2956};
    const double difficulty[] = {6.4133, 5.11217071, 2.11810397, 1};
    // Relies on Rating(1) to Rating(4) being Again, Hard, Good and Easy in that order.
    for (int g = 1; g <= 4; ++g) {
        const fsrs::Memory m = scheduler.next({}, 0, Rating(g));
        QVERIFY(std::abs(m.stability - stability[g - 1]) < 1e-6);
        QVERIFY(std::abs(m.difficulty - difficulty[g - 1]) < 1e-6);
    }
    // With the desired retention at 0.90 the interval is the stability, rounded, at least a day.
    QCOMPARE(scheduler.review({}, 0, Rating::Easy, 0).interval, 8);
    // Again's first stability of 0.212 rounds to 0 days and is raised to the one-day floor.
    QCOMPARE(scheduler.review({}, 0, Rating::Again, 0).interval, 1);
}

void TestReviewScheduler::intervalsCappedAndOrdered()
{
    // These default parameters keep their 365-day cap, which the check below confirms.
    fsrs::Parameters p;
    p.fuzz = false;
    const fsrs::Scheduler scheduler(p);
    QCOMPARE(p.maximumInterval, 365);
    fsrs::Memory memory;
    int elapsed = 0;
    QList<int> seen;
    // Eight Easy reviews in a row grow the interval until the cap; the last must equal 365 and
    // none may exceed it.
    for (int k = 0; k < 8; ++k) {
        const fsrs::Outcome outcome = scheduler.review(memory, elapsed, Rating::Easy, 0);
        seen.append(outcome.interval);
        memory = outcome.memory;
        elapsed = outcome.interval;
    }
    QCOMPARE(seen.last(), 365);
    for (int days : seen)
        QVERIFY(days <= 365);
    // The four ratings of one review keep their order.
    const fsrs::Memory reviewed{20.0, 5.0};
    // Each rating must give strictly more days than the rating before it.
    int previous = 0;
    for (int g = 1; g <= 4; ++g) {
        const int days = scheduler.review(reviewed, 20, Rating(g), 0).interval;
        QVERIFY2(days > previous, qPrintable(QStringLiteral("rating %1: %2 days").arg(g).arg(days)));
        previous = days;
    }
}

void TestReviewScheduler::fuzzSpreadsWithinRange()
{
    // fuzzy is built before fuzz is switched off, and the test relies on that later change not
    // reaching it.
    fsrs::Parameters p;
    const fsrs::Scheduler fuzzy(p);
    p.fuzz = false;
    const fsrs::Scheduler exact(p);
    const fsrs::Memory memory{30.0, 5.0};
    // The unfuzzed interval is the centre that every fuzzed result is measured against.
    const int plainDays = exact.review(memory, 30, Rating::Good, 0).interval;
    QSet<int> spread;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const int days = fuzzy.review(memory, 30, Rating::Good, seed).interval;
        // Anki's published ranges: a day plus 15 % of 2.5-7, 10 % of 7-20, 5 % beyond.
        QVERIFY2(std::abs(days - plainDays) <= 1 + int(0.15 * 4.5 + 0.1 * 13 + 0.05 * (plainDays - 20)) + 1, qPrintable(QString::number(days)));
        spread.insert(days);
        // The same seed gives the same day.
        QCOMPARE(fuzzy.review(memory, 30, Rating::Good, seed).interval, days);
    }
    // Two hundred seeds must produce at least three different intervals, so the fuzz really
    // spreads its results.
    QVERIFY(spread.size() >= 3);
    // Two days and less are never moved.
    const fsrs::Memory young{1.6, 5.0};
    // The exact scheduler ignores the seed, so it gives the same reference day for every seed.
    for (std::uint32_t seed = 0; seed < 50; ++seed)
        QCOMPARE(fuzzy.review(young, 0, Rating::Hard, seed).interval, exact.review(young, 0, Rating::Hard, seed).interval);
}

void TestReviewScheduler::retentionShortensIntervals()
{
    fsrs::Parameters p;
    p.fuzz = false;
    p.retention = 0.97;
    // R(t) = (1 + F t / S)^-w20 with F = 0.9^(-1/w20) - 1: solved for R = 0.97 at S = 100.
    const double decay = fsrs::kDefaultWeights[20];
    const double factor = std::pow(0.9, -1.0 / decay) - 1.0;
    // The formula solved for t gives S / F · (R^(-1/w20) − 1); with a decay of 0.5 this comes to
    // about 100 × 0.0628 / 0.2346 ≈ 27 days.
    const int expected = int(std::lround(100.0 / factor * (std::pow(0.97, -1.0 / decay) - 1.0)));
    QCOMPARE(fsrs::Scheduler(p).plainInterval(100.0), expected);
    QVERIFY(expected < 40);
    p.retention = 0.90;
    // At R = 0.9 the bracket equals F, so the interval is exactly the stability.
    QCOMPARE(fsrs::Scheduler(p).plainInterval(100.0), 100);
}

void TestReviewScheduler::dayStartsAtFour_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QDate>("day");
    // A review day runs from 04:00 to 04:00, so 03:59:59 and midnight on the 10th still count as
    // the 9th.
    QTest::newRow("just before four") << QDateTime(QDate(2026, 3, 10), QTime(3, 59, 59)) << QDate(2026, 3, 9);
    QTest::newRow("four") << QDateTime(QDate(2026, 3, 10), QTime(4, 0)) << QDate(2026, 3, 10);
    QTest::newRow("midnight") << QDateTime(QDate(2026, 3, 10), QTime(0, 0)) << QDate(2026, 3, 9);
    QTest::newRow("late evening") << QDateTime(QDate(2026, 3, 10), QTime(23, 30)) << QDate(2026, 3, 10);
}

void TestReviewScheduler::dayStartsAtFour()
{
    QFETCH(QDateTime, moment);
    QFETCH(QDate, day);
    QCOMPARE(ReviewClock::dayOf(moment), day);
    QCOMPARE(ReviewClock::startOf(day), QDateTime(day, QTime(4, 0)));
    // Installs a clock that returns the row's moment, so today() can be checked without depending
    // on the real time.
    ReviewClock::set([moment] { return moment; });
    QCOMPARE(ReviewClock::today(), day);
    // Clears the installed clock so the frozen moment does not carry into later rows or tests.
    ReviewClock::set({});
}

// Runs the slots under a non-GUI application, which these scheduler and clock checks are enough
// for.
QTEST_GUILESS_MAIN(TestReviewScheduler)
#include "test_review_scheduler.moc"

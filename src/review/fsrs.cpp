#include "review/fsrs.h"
#include <algorithm>
#include <cmath>

namespace fsrs {
namespace {
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500;

double clampStability(double s)
{
    return std::clamp(s, kMinStability, kMaxStability);
}

// A fraction in [0, 1) that depends only on the seed.
double fraction(std::uint32_t seed)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return double(z >> 11) / double(1ULL << 53);
}

// How far an interval may move: a day, plus a share of it that shrinks as it grows.
struct FuzzRange {
    double start;
    double end;
    double factor;
};
constexpr FuzzRange kFuzzRanges[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e9, 0.05}};
}

Scheduler::Scheduler(const Parameters& parameters)
    : p_(parameters)
    , decay_(-parameters.w[20])
    , factor_(std::pow(0.9, 1.0 / decay_) - 1.0)
{
}

double Scheduler::retrievability(double elapsedDays, double stability) const
{
    return std::pow(1.0 + factor_ * elapsedDays / stability, decay_);
}

int Scheduler::plainInterval(double stability) const
{
    const double days = stability / factor_ * (std::pow(p_.retention, 1.0 / decay_) - 1.0);
    return std::clamp(int(std::lround(days)), 1, std::max(1, p_.maximumInterval));
}

double Scheduler::initialDifficulty(int grade) const
{
    return p_.w[4] - std::exp(p_.w[5] * (grade - 1)) + 1.0;
}

double Scheduler::nextDifficulty(double difficulty, int grade) const
{
    // The change shrinks as difficulty nears 10, then reverts a little to the easy start.
    const double delta = -p_.w[6] * (grade - 3);
    const double moved = difficulty + delta * (10.0 - difficulty) / 9.0;
    return std::clamp(p_.w[7] * initialDifficulty(4) + (1.0 - p_.w[7]) * moved, 1.0, 10.0);
}

double Scheduler::recallStability(const Memory& m, double r, int grade) const
{
    const double hardPenalty = grade == 2 ? p_.w[15] : 1.0;
    const double easyBonus = grade == 4 ? p_.w[16] : 1.0;
    return clampStability(m.stability
                          * (1.0
                             + std::exp(p_.w[8]) * (11.0 - m.difficulty) * std::pow(m.stability, -p_.w[9])
                                 * (std::exp((1.0 - r) * p_.w[10]) - 1.0) * hardPenalty * easyBonus));
}

double Scheduler::forgetStability(const Memory& m, double r) const
{
    const double s = p_.w[11] * std::pow(m.difficulty, -p_.w[12]) * (std::pow(m.stability + 1.0, p_.w[13]) - 1.0)
        * std::exp((1.0 - r) * p_.w[14]);
    // Forgetting never leaves the memory stronger than it was.
    return std::min(clampStability(s), std::max(m.stability, kMinStability));
}

Memory Scheduler::next(const Memory& memory, double elapsedDays, Rating rating) const
{
    const int grade = int(rating);
    if (memory.isNew())
        return {std::max(p_.w[grade - 1], 0.1), std::clamp(initialDifficulty(grade), 1.0, 10.0)};
    const double r = retrievability(elapsedDays, memory.stability);
    const double stability = rating == Rating::Again ? forgetStability(memory, r) : recallStability(memory, r, grade);
    return {stability, nextDifficulty(memory.difficulty, grade)};
}

int Scheduler::fuzzed(int interval, int elapsedDays, std::uint32_t seed) const
{
    if (!p_.fuzz || interval <= 2)
        return interval;
    double delta = 1.0;
    for (const FuzzRange& range : kFuzzRanges)
        delta += range.factor * std::max(std::min(double(interval), range.end) - range.start, 0.0);
    int low = std::max(2, int(std::lround(interval - delta)));
    const int high = std::min(int(std::lround(interval + delta)), p_.maximumInterval);
    if (interval > elapsedDays)
        low = std::max(low, elapsedDays + 1);
    low = std::min(low, high);
    return int(std::floor(fraction(seed) * (high - low + 1) + low));
}

Outcome Scheduler::review(const Memory& memory, int elapsedDays, Rating rating, std::uint32_t seed) const
{
    std::array<Memory, 4> memories;
    std::array<int, 4> days{};
    for (int g = 1; g <= 4; ++g) {
        memories[g - 1] = next(memory, elapsedDays, Rating(g));
        days[g - 1] = fuzzed(plainInterval(memories[g - 1].stability), memory.isNew() ? 0 : elapsedDays, seed);
    }
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);
    const int k = int(rating) - 1;
    return {memories[k], std::min(days[k], std::max(1, p_.maximumInterval))};
}
}

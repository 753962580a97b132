#pragma once
#include <array>
#include <cstdint>

// The FSRS-6 memory model and its day-based scheduler: for each question a stability
// (days until recall falls to 90 %) and a difficulty (1 to 10), moved by each rating,
// and the next interval in whole days at which recall falls to the desired retention.
namespace fsrs {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The published default weights of FSRS-6; w20 is the decay of the forgetting curve.
constexpr std::array<double, 21> kDefaultWeights{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                                 0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                                 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

struct Parameters {
    std::array<double, 21> w = kDefaultWeights;
    double retention = 0.90;
    int maximumInterval = 365;
    bool fuzz = true;
};

// Stability 0 marks a question never reviewed.
struct Memory {
    double stability = 0;
    double difficulty = 0;
    bool isNew() const { return stability <= 0; }
};

struct Outcome {
    Memory memory;
    int interval = 0; // whole days until the next review
};

class Scheduler {
public:
    explicit Scheduler(const Parameters& parameters = {});

    const Parameters& parameters() const { return p_; }
    // Probability of recall after elapsed days.
    double retrievability(double elapsedDays, double stability) const;
    // The memory after one rating, elapsed days after the last review.
    Memory next(const Memory& memory, double elapsedDays, Rating rating) const;
    // The days until recall falls to the desired retention, capped, at least 1.
    int plainInterval(double stability) const;
    // The rating's memory and interval. The four ratings keep their intervals in order
    // (again < hard < good < easy); seed spreads intervals above two days a little.
    Outcome review(const Memory& memory, int elapsedDays, Rating rating, std::uint32_t seed) const;

private:
    double initialDifficulty(int grade) const;
    double nextDifficulty(double difficulty, int grade) const;
    double recallStability(const Memory& m, double r, int grade) const;
    double forgetStability(const Memory& m, double r) const;
    int fuzzed(int interval, int elapsedDays, std::uint32_t seed) const;

    Parameters p_;
    double decay_;
    double factor_;
};
}

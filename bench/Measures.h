/*
 * Reads the clocks and the peak memory from the system, and prints each result as a line with a
 * name and a value.
 */
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// What the game and the bare program both measure, in the same way.
namespace Bench {

constexpr int windowWidth = 540;
constexpr int windowHeight = 960;

inline double ReadClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The calendar clock, so that the reading can be compared with a launch time taken outside this
// process.
inline double WallSeconds() {
    return ReadClock(CLOCK_REALTIME);
}

inline double ProcessorSeconds() {
    return ReadClock(CLOCK_PROCESS_CPUTIME_ID);
}

inline double PeakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Needs at least one value. For an even count it gives the upper of the middle two: 3 for 1, 2, 3,
// 4.
inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline void Print(const char* name, double value) {
    std::printf("%s %.6g\n", name, value);
}

}  // namespace Bench

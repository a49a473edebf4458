#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/system/StandardStreams.h"

namespace korvath::bench {

/// How long `work` takes by the wall clock, whatever the game's own clock says.
template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> samples, double percent) {
    const auto nth = samples.begin() + static_cast<long>(static_cast<double>(samples.size() - 1) * percent / 100);
    std::ranges::nth_element(samples, nth);
    return *nth;
}

inline void report(std::string_view name, double value) {
    platform::StandardStreams::writeLine(stdout, fmt::format("{} {:.2f}", name, value));
}

// Each of these reports its own figures.
void measureStartUp();
void measureFrames();
void measureSoak();

}  // namespace korvath::bench

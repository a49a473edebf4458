/*
 * Answers questions about time from one of two sources, chosen by an atomic flag: the machine's
 * clocks, or a count of seconds that advance() moves. Milliseconds derive from seconds(), and the
 * frozen date is a fixed day plus those milliseconds.
 */
#include "platform/system/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FROZEN_DATE = chrono::year(2025) / chrono::June / 15;

const auto launch = chrono::steady_clock::now();
std::atomic<bool> frozen = false;
std::atomic<double> frozenSeconds = 0;

}  // namespace

double Clock::seconds() {
    return frozen ? frozenSeconds.load() : chrono::duration<double>(chrono::steady_clock::now() - launch).count();
}

std::int64_t Clock::milliseconds() {
    constexpr double ROUNDING_ERROR = 1e-6;  // three steps of 1/60 s are 50 ms, not 49
    return static_cast<std::int64_t>(seconds() * 1000 + ROUNDING_ERROR);
}

std::int64_t Clock::unixMilliseconds() {
    const auto now = frozen ? FROZEN_DATE + chrono::milliseconds(milliseconds()) : chrono::system_clock::now();
    return chrono::duration_cast<chrono::milliseconds>(now.time_since_epoch()).count();
}

void Clock::freeze() {
    // Reset before the flag is set, so that a thread that sees the clock newly frozen does not
    // read seconds left by an earlier advance().
    frozenSeconds = 0;
    frozen = true;
}

void Clock::advance(double seconds) {
    frozenSeconds += seconds;
}

bool Clock::isFrozen() {
    return frozen;
}

}  // namespace platform

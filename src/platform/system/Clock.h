#pragma once

#include <cstdint>

namespace platform {

/// The one source of time. It follows the machine until a test takes it over with `freeze()`.
class Clock {
public:
    /// Since the program started.
    static double seconds();
    /// Whole milliseconds since the program started.
    static std::int64_t milliseconds();
    /// The date: milliseconds since the start of 1970, UTC.
    static std::int64_t unixMilliseconds();

    /// From now on time passes only through `advance()`. It restarts at 0, on a fixed date.
    static void freeze();
    static void advance(double seconds);
    static bool isFrozen();
};

}  // namespace platform

#pragma once

#include <chrono>

namespace platform {

/// Dates as the player sees them.
class Calendar {
public:
    /// The Clock's date in the player's time zone.
    static std::chrono::year_month_day today();
};

}  // namespace platform

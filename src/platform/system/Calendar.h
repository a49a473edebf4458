#pragma once

#include <chrono>

namespace platform {

class Calendar {
public:
    /// The Clock's date in the player's time zone.
    static std::chrono::year_month_day today();
};

}  // namespace platform

/*
 * Converts the Clock's Unix time to a local calendar date, which therefore follows a frozen Clock
 * too.
 */
#include "platform/system/Calendar.h"

#include <ctime>

#include "platform/system/Clock.h"

namespace platform {

std::chrono::year_month_day Calendar::today() {
    const std::time_t now = Clock::unixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // A tm counts years from 1900 and months from 0.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace platform

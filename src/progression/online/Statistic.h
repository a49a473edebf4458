#pragma once

#include <cstdint>
#include <string>

namespace korvath {

/// How often an event happened on one day, as the game server reports it.
struct Statistic {
    std::string date;
    std::string name;
    std::int64_t value = 0;

    bool operator==(const Statistic&) const = default;
};

}  // namespace korvath

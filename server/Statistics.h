#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"

namespace korvath::server {

/// How often each event happened, summed by day. Days are those of UTC, written as "2031-07-04".
class Statistics {
public:
    /// Distinct event names kept, whatever the day. The game can send about 3,800 names on each of its four
    /// platforms, some 15,000 in all, so this leaves room for what later versions add.
    static constexpr std::int64_t MAX_NAMES = 50'000;

    struct Sum {
        std::string day;
        std::string name;
        std::int64_t value = 0;
    };

    explicit Statistics(Database& database);

    /// Throws BadRequest for a new name once MAX_NAMES are kept.
    void addToday(std::string_view name, std::int64_t count);
    /// Both days are included. An empty name asks for every event.
    std::vector<Sum> between(std::string_view firstDay, std::string_view lastDay, std::string_view name);

private:
    Database& database_;
};

}  // namespace korvath::server

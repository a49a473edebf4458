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
    struct Sum {
        std::string day;
        std::string name;
        std::int64_t value = 0;
    };

    explicit Statistics(Database& database);

    void addToday(std::string_view name, std::int64_t count);
    /// Both days are included. An empty name asks for every event.
    std::vector<Sum> between(std::string_view firstDay, std::string_view lastDay, std::string_view name);

private:
    Database& database_;
};

}  // namespace korvath::server

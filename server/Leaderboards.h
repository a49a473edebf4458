#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"
#include "server/Ranking.h"

namespace korvath::server {

/// A player, and a score of theirs.
struct Entry {
    std::string id;
    std::string name;
    std::string picture;
    std::int64_t score = 0;
};

/// The players, and the best score of each on every list: the global one and one per mission.
class Leaderboards {
public:
    static constexpr int GLOBAL_LIST = 0;
    /// The name that the game sends along with a score. It never replaces another.
    static constexpr std::string_view ANONYMOUS = "Local User";

    explicit Leaderboards(Database& database);

    /// Keeps the score if it is the player's best on the list. Tells whether the player is new.
    /// It writes several rows, so it belongs in a transaction.
    bool post(int list, const Entry& entry);

    /// Best first.
    std::vector<Entry> top(int list, int count);
    /// The place on the global list, counted from 1 and shared by equal scores. Nothing for a player not on it.
    std::optional<std::int64_t> place(std::string_view id);

private:
    bool introduce(const Entry& entry);
    std::optional<std::int64_t> bestScore(int list, std::string_view id);

    Database& database_;
    Ranking globalRanking_;
};

}  // namespace korvath::server

/*
 * Keeps players and their best scores in two tables, and the tallies of `globalRanking_` in step
 * with the global list. A post first records the player, then writes the score only if it beats
 * the stored one, and only such a write on the global list changes the tallies. `place` looks up
 * the stored score and asks the ranking how many are higher, so it is right only while the tallies
 * count exactly the scores of that list.
 */
#include "server/Leaderboards.h"

namespace korvath::server {

Leaderboards::Leaderboards(Database& database) : database_(database), globalRanking_(database) {
    database_.run(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL, picture TEXT NOT NULL)"
        " WITHOUT ROWID");
    database_.run(
        "CREATE TABLE IF NOT EXISTS scores (list INTEGER, player TEXT, score INTEGER NOT NULL,"
        " PRIMARY KEY (list, player)) WITHOUT ROWID");
    // The same order as in `top`, which can then read the first rows straight from the index
    // without sorting the list.
    database_.run("CREATE INDEX IF NOT EXISTS best_first ON scores (list, score DESC, player)");
}

bool Leaderboards::post(int list, const Entry& entry) {
    const bool isNew = introduce(entry);

    const auto best = bestScore(list, entry.id);
    if (best && *best >= entry.score) return isNew;

    database_.run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?)", {list, entry.id, entry.score});
    if (list == GLOBAL_LIST) {
        // The old best has to leave the tallies, or the player would count twice: going from 300
        // to 500 removes 300 and adds 500.
        if (best) globalRanking_.remove(*best);
        globalRanking_.add(entry.score);
    }
    return isNew;
}

std::vector<Entry> Leaderboards::top(int list, int count) {
    std::vector<Entry> entries;
    database_.run(
        "SELECT id, name, picture, score FROM scores INDEXED BY best_first JOIN players ON id = player"
        " WHERE list = ? ORDER BY score DESC, player LIMIT ?",
        {list, count}, [&](const Database::Row& row) {
            entries.push_back({row.text(0), row.text(1), row.text(2), row.number(3)});
        });
    return entries;
}

std::optional<std::int64_t> Leaderboards::place(std::string_view id) {
    const auto score = bestScore(GLOBAL_LIST, id);
    if (!score) return std::nullopt;
    // Equal scores are not above each other: with 900, 700 and 700 the places are 1, 2 and 2.
    return globalRanking_.countAbove(*score) + 1;
}

bool Leaderboards::introduce(const Entry& entry) {
    const bool isNew = !database_.number("SELECT 1 FROM players WHERE id = ?", {entry.id});
    // A new player is stored even under the anonymous name, because `top` joins on `players` and
    // would leave out a score without a row there.
    if (isNew || entry.name != ANONYMOUS) {
        database_.run("INSERT OR REPLACE INTO players VALUES (?, ?, ?)", {entry.id, entry.name, entry.picture});
    }
    return isNew;
}

std::optional<std::int64_t> Leaderboards::bestScore(int list, std::string_view id) {
    return database_.number("SELECT score FROM scores WHERE list = ? AND player = ?", {list, id});
}

}  // namespace korvath::server

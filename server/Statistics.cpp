/*
 * Adds counts to one row per day and event name, and reads them back for a span of days. The names
 * also have a table of their own, so that checking the limit need not search all days for distinct
 * ones. `addToday` settles the name before it touches the sums, so a refused name adds nothing.
 */
#include "server/Statistics.h"

#include "server/Fields.h"

namespace korvath::server {

Statistics::Statistics(Database& database) : database_(database) {
    database_.run(
        "CREATE TABLE IF NOT EXISTS statistics (day TEXT, name TEXT, value INTEGER NOT NULL,"
        " PRIMARY KEY (day, name)) WITHOUT ROWID");

    const bool isNamed =
        database_.number("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'statistic_names'", {})
            .has_value();
    // A file from before the names were counted learns those it holds.
    if (!isNamed) {
        // The table's existence is the sign that the names were copied, so both steps must succeed
        // together. A table left empty by a failed copy would be taken for complete at the next
        // start.
        database_.transaction([&] {
            database_.run("CREATE TABLE statistic_names (name TEXT PRIMARY KEY) WITHOUT ROWID");
            database_.run("INSERT INTO statistic_names SELECT DISTINCT name FROM statistics");
        });
    }
}

void Statistics::addToday(std::string_view name, std::int64_t count) {
    // The limit holds back new names only; known ones go on counting after it is reached.
    if (!database_.number("SELECT 1 FROM statistic_names WHERE name = ?1", {name})) {
        if (database_.number("SELECT count(*) FROM statistic_names", {}) >= MAX_NAMES) {
            throw BadRequest("Too many event names");
        }
        database_.run("INSERT INTO statistic_names VALUES (?1)", {name});
    }
    // The first count of a day makes the row and later ones add to it: 3 and then 2 leave 5.
    database_.run("INSERT INTO statistics VALUES (date('now'), ?1, ?2) ON CONFLICT DO UPDATE SET value = value + ?2",
                  {name, count});
}

std::vector<Statistics::Sum> Statistics::between(std::string_view firstDay, std::string_view lastDay,
                                                 std::string_view name) {
    std::vector<Sum> sums;
    // Days compare as text, which follows the calendar only because year, month and day come in
    // that order at fixed widths.
    database_.run(
        "SELECT day, name, value FROM statistics WHERE day BETWEEN ?1 AND ?2 AND (?3 = '' OR name = ?3)"
        " ORDER BY day, name",
        {firstDay, lastDay, name}, [&](const Database::Row& row) {
            sums.push_back({row.text(0), row.text(1), row.number(2)});
        });
    return sums;
}

}  // namespace korvath::server

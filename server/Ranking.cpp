/*
 * Tallies each score under eight shifted prefixes, from the whole score at shift 0 to its top byte
 * at shift 56. Adding or removing a score touches one row per shift, and counting sums one range
 * of rows per shift.
 */
#include "server/Ranking.h"

namespace korvath::server {

namespace {

constexpr int SCORE_BITS = 64;
constexpr int DIGIT_BITS = 8;
constexpr std::int64_t HIGHEST_DIGIT = (1 << DIGIT_BITS) - 1;

}  // namespace

Ranking::Ranking(Database& database) : database_(database) {
    database_.run(
        "CREATE TABLE IF NOT EXISTS tallies (shift INTEGER, prefix INTEGER, scores INTEGER NOT NULL,"
        " PRIMARY KEY (shift, prefix)) WITHOUT ROWID");
}

std::int64_t Ranking::countAbove(std::int64_t score) {
    constexpr std::string_view SUM = "SELECT sum(scores) FROM tallies WHERE shift = ? AND prefix > ? AND prefix <= ?";
    std::int64_t count = 0;
    for (int shift = 0; shift < SCORE_BITS; shift += DIGIT_BITS) {
        const std::int64_t prefix = score >> shift;
        // For the score 0x1234, shift 0 sums 0x1235 to 0x12FF and shift 8 sums 0x13 to 0xFF. The
        // ranges of different shifts do not overlap, so no score counts twice.
        count += database_.number(SUM, {shift, prefix, prefix | HIGHEST_DIGIT}).value_or(0);
    }
    return count;
}

// A removal must match an earlier add: with no row to update, the insert would store a tally of
// -1.
void Ranking::change(std::int64_t score, int difference) {
    for (int shift = 0; shift < SCORE_BITS; shift += DIGIT_BITS) {
        database_.run("INSERT INTO tallies VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET scores = scores + ?3",
                      {shift, score >> shift, difference});
        if (difference < 0) {
            // Drops the row once its last score has gone, so that the sums do not walk over empty
            // tallies.
            database_.run("DELETE FROM tallies WHERE shift = ? AND prefix = ? AND scores = 0", {shift, score >> shift});
        }
    }
}

}  // namespace korvath::server

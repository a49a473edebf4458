#pragma once

#include <cstdint>

#include "server/Database.h"

namespace korvath::server {

/// Tells how many scores beat a given one, in a time that does not grow with their number.
///
/// Counting the better rows of an index would walk over every one of them. Instead a score is read as eight
/// digits of base 256, and each prefix of those digits has a tally of the scores that begin with it. A better
/// score shares a prefix and then has a higher digit, so eight sums of at most 255 tallies count them all.
class Ranking {
public:
    explicit Ranking(Database& database);

    void add(std::int64_t score) { change(score, 1); }
    void remove(std::int64_t score) { change(score, -1); }
    std::int64_t countAbove(std::int64_t score);

private:
    void change(std::int64_t score, int difference);

    Database& database_;
};

}  // namespace korvath::server

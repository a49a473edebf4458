#include "config/Config.h"

namespace korvath {

// clang-format off
// One row for each level from 1 to 10.
const Table<TentacleRow> Config::CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG = {
    {},
    // radius rest count damage velocity
    {300,     1,   3,    10,    1600},
    {360,     1,   3,    15,    1500},
    {360,     1,   3,    20,    1400},
    {380,     1,   3,    30,    1300},
    {400,     1,   3,    40,    1100},
    {420,     1,   3,    50,    1100},
    {440,     1,   4,    60,    1000},
    {460,     1,   4,    70,    1000},
    {480,     1,   5,    80,    1000},
    {500,     1,   5,    100,   1000},
};
// clang-format on

}  // namespace korvath

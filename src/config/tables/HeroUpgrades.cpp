#include "config/Config.h"

namespace korvath {

// clang-format off
// The columns are HeroSpecialRow's fields in order; a row that ends early has the defaults for the rest.
const Table<HeroSpecialRow> Config::HEROES_SPECIAL_CONFIG = {
    {},
    //            power start   drop   power-up start        powered powered bomb   big bomb big bomb
    //            floor bonuses chance chance   time  damage shot    damage  radius chance   radius
    {"humron1",   1,    0,      1,     1,       0,    1,     -1,     1},
    {"humron2",   1,    0,      1,     1,       0,    1.2,   -1,     1},
    {"humron3",   2,    0,      1,     1,       0,    1.2,   -1,     1},
    {"humron4",   2,    1,      1,     1,       0,    1.2,   -1,     1},
    {"humron5",   2,    1,      1,     1,       0,    1.2,   8,      2},
    {"humron6",   2,    1,      1.1,   1,       0,    1.2,   8,      2},
    {"humron7",   2,    1,      1.1,   1.1,     0,    1.2,   8,      2},
    {"humron8",   3,    1,      1.1,   1.1,     0,    1.2,   8,      2},
    {"humron9",   3,    2,      1.1,   1.1,     0,    1.2,   8,      2},
    {"humron10",  3,    2,      1.1,   1.1,     0,    1.2,   5,      2},

    {"phagien1",  1,    0,      1,     1,       0},
    {"phagien2",  1,    0,      1,     1,       0},
    {"phagien3",  2,    0,      1,     1,       0},
    {"phagien4",  2,    0,      1,     1,       0},
    {"phagien5",  2,    1,      1,     1,       0},
    {"phagien6",  2,    1,      1.1,   1,       10},
    {"phagien7",  2,    1,      1.1,   1.1,     10},
    {"phagien8",  3,    1,      1.1,   1.1,     10},
    {"phagien9",  3,    2,      1.1,   1.1,     10},
    {"phagien10", 3,    2,      1.1,   1.1,     10},

    {"syrinx1",   1,    0,      1,     1,       0,    1,     -1,     1,      1,     0,       1},
    {"syrinx2",   1,    0,      1,     1,       0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx3",   2,    0,      1,     1,       0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx4",   2,    1,      1,     1,       0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx5",   2,    1,      1.1,   1,       0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx6",   2,    1,      1.1,   1.1,     0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx7",   2,    2,      1.1,   1.1,     0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx8",   3,    2,      1.1,   1.1,     0,    1,     -1,     1,      1.2,   0,       1},
    {"syrinx9",   3,    2,      1.1,   1.1,     0,    1,     5,      2,      1.2,   0.2,     1},
    {"syrinx10",  3,    2,      1.1,   1.1,     0,    1,     5,      2,      1.2,   0.2,     2},
};
// clang-format on

}  // namespace korvath

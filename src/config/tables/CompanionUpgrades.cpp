#include "config/Config.h"

namespace korvath {

// clang-format off
const Table<CompanionSpecialRow> Config::COMPANIONS_SPECIAL_CONFIG = {
    {},
    //                                               clones their gun
    {.id = "blastor1",  .abilityTime = 3, .blastor = {3,    "blastorClone1"}},
    {.id = "blastor2",  .abilityTime = 3, .blastor = {3,    "blastorClone2"}},
    {.id = "blastor3",  .abilityTime = 3, .blastor = {4,    "blastorClone2"}},
    {.id = "blastor4",  .abilityTime = 4, .blastor = {4,    "blastorClone2"}},
    {.id = "blastor5",  .abilityTime = 4, .blastor = {4,    "blastorClone2"}},
    {.id = "blastor6",  .abilityTime = 4, .blastor = {4,    "blastorClone3"}},
    {.id = "blastor7",  .abilityTime = 5, .blastor = {4,    "blastorClone3"}},
    {.id = "blastor8",  .abilityTime = 5, .blastor = {5,    "blastorClone3"}},
    {.id = "blastor9",  .abilityTime = 5, .blastor = {5,    "blastorClone4"}},
    {.id = "blastor10", .abilityTime = 5, .blastor = {5,    "blastorClone4"}},

    //                       bolts damage collects warns
    {.id = "nero1",  .nero = {3,   4,     false,   false}},
    {.id = "nero2",  .nero = {3,   4,     true,    false}},
    {.id = "nero3",  .nero = {4,   4,     true,    false}},
    {.id = "nero4",  .nero = {4,   6,     true,    false}},
    {.id = "nero5",  .nero = {5,   6,     true,    false}},
    {.id = "nero6",  .nero = {5,   6,     true,    true}},
    {.id = "nero7",  .nero = {5,   8,     true,    true}},
    {.id = "nero8",  .nero = {6,   8,     true,    true}},
    {.id = "nero9",  .nero = {6,   10,    true,    true}},
    {.id = "nero10", .nero = {7,   10,    true,    true}},

    //                                                   slowing obstacles monsters bullets start regular kill
    {.id = "sensurian1",  .abilityTime = 3, .sensurian = {0.5,   false,    false,   false,  0,    0,      1}},
    {.id = "sensurian2",  .abilityTime = 3, .sensurian = {0.5,   false,    false,   false,  0,    1,      1}},
    {.id = "sensurian3",  .abilityTime = 3, .sensurian = {0.5,   false,    false,   false,  3,    1,      1.1}},
    {.id = "sensurian4",  .abilityTime = 4, .sensurian = {0.4,   true,     false,   false,  3,    1,      1.1}},
    {.id = "sensurian5",  .abilityTime = 4, .sensurian = {0.4,   true,     false,   false,  3,    2,      1.1}},
    {.id = "sensurian6",  .abilityTime = 4, .sensurian = {0.4,   true,     true,    false,  4,    2,      1.15}},
    {.id = "sensurian7",  .abilityTime = 5, .sensurian = {0.3,   true,     true,    false,  4,    2,      1.15}},
    {.id = "sensurian8",  .abilityTime = 5, .sensurian = {0.3,   true,     true,    false,  4,    3,      1.15}},
    {.id = "sensurian9",  .abilityTime = 5, .sensurian = {0.3,   true,     true,    false,  5,    3,      1.2}},
    {.id = "sensurian10", .abilityTime = 6, .sensurian = {0.2,   true,     true,    true,   5,    3,      1.2}},

    //                                             nets shield recharge charges pushes reflects damage
    {.id = "sutura1",  .abilityTime = 3, .sutura = {3,  false, 0,       1,      false, false,   0}},
    {.id = "sutura2",  .abilityTime = 3, .sutura = {3,  true,  10,      1,      false, false,   0.5}},
    {.id = "sutura3",  .abilityTime = 3, .sutura = {4,  true,  10,      1,      false, false,   0.5}},
    {.id = "sutura4",  .abilityTime = 3, .sutura = {4,  true,  10,      1,      true,  false,   0.5}},
    {.id = "sutura5",  .abilityTime = 4, .sutura = {4,  true,  10,      2,      true,  false,   0.5}},
    {.id = "sutura6",  .abilityTime = 4, .sutura = {5,  true,  10,      2,      true,  false,   0.5}},
    {.id = "sutura7",  .abilityTime = 4, .sutura = {5,  true,  10,      2,      true,  true,    0.4}},
    {.id = "sutura8",  .abilityTime = 5, .sutura = {5,  true,  7,       2,      true,  true,    0.3}},
    {.id = "sutura9",  .abilityTime = 5, .sutura = {6,  true,  7,       2,      true,  true,    0.2}},
    {.id = "sutura10", .abilityTime = 5, .sutura = {6,  true,  7,       3,      true,  true,    0.1}},

    //                                             targets piercing powered factor
    {.id = "gamma91",  .abilityTime = 3, .gamma9 = {2,     0,       0,      1}},
    {.id = "gamma92",  .abilityTime = 3, .gamma9 = {2,     0,       0.05,   2}},
    {.id = "gamma93",  .abilityTime = 4, .gamma9 = {4,     0,       0.05,   2}},
    {.id = "gamma94",  .abilityTime = 4, .gamma9 = {4,     0,       0.1,    2}},
    {.id = "gamma95",  .abilityTime = 4, .gamma9 = {4,     0.15,    0.1,    2}},
    {.id = "gamma96",  .abilityTime = 5, .gamma9 = {6,     0.15,    0.1,    2}},
    {.id = "gamma97",  .abilityTime = 5, .gamma9 = {6,     0.15,    0.15,   2}},
    {.id = "gamma98",  .abilityTime = 6, .gamma9 = {8,     0.15,    0.15,   2}},
    {.id = "gamma99",  .abilityTime = 6, .gamma9 = {8,     0.15,    0.2,    2}},
    {.id = "gamma910", .abilityTime = 6, .gamma9 = {8,     0.25,    0.2,    2}},

    //                     bombs bomb delay dash delay dash reach
    {.id = "cid1",  .cid = {3,   100,       100,       150}},
    {.id = "cid2",  .cid = {3,   100,       10,        150}},
    {.id = "cid3",  .cid = {3,   10,        10,        150}},
    {.id = "cid4",  .cid = {3,   10,        7,         170}},
    {.id = "cid5",  .cid = {4,   10,        7,         170}},
    {.id = "cid6",  .cid = {4,   7,         7,         170}},
    {.id = "cid7",  .cid = {4,   7,         5,         190}},
    {.id = "cid8",  .cid = {5,   7,         5,         190}},
    {.id = "cid9",  .cid = {5,   5,         5,         190}},
    {.id = "cid10", .cid = {5,   5,         3,         210}},
};
// clang-format on

}  // namespace korvath

#include "config/Config.h"

namespace korvath {

// clang-format off
const Table<MonsterSpecialRow> Config::ENEMY_MONSTERS_PROPS_SPECIAL = {
    {},
    {.id = "zall_1", .birthCount = 4, .birthPauseSec = 3, .multiKids = 3, .kidType = "shago_01",
     .hpMin = 0.2, .radius = 200},
    {.id = "zall_2", .birthCount = 2, .birthPauseSec = 2, .multiKids = 3, .kidType = "shago_02",
     .hpMin = 0.2, .radius = 200},
    {.id = "zall_3", .birthCount = 2, .birthPauseSec = 3, .multiKids = 2, .kidType = "shago_05",
     .hpMin = 0.2, .radius = 200},

    {.id = "locust_1", .maxMonsters = 3, .damageModifier = 0.5, .radius = 350},
    {.id = "locust_2", .maxMonsters = 3, .damageModifier = 0.8, .radius = 350},
    {.id = "locust_3", .maxMonsters = 2, .damageModifier = 1,   .radius = 350},

    {.id = "sayrix_1", .mucusOpenSpeed = 150, .mucusLength = 270, .mucusDeviation = 100, .mucusDamage = 1},
    {.id = "sayrix_2", .mucusOpenSpeed = 200, .mucusLength = 220, .mucusDeviation = 100, .mucusDamage = 1},
    {.id = "sayrix_3", .mucusOpenSpeed = 220, .mucusLength = 270, .mucusDeviation = 100, .mucusDamage = 1},
};
// clang-format on

}  // namespace korvath

#include "config/Config.h"

namespace korvath {

// clang-format off
const Table<BossRow> Config::BOSSES_CONFIG = {
    {.id = "xodus", .level = 6, .scale = 1, .hp = 300,
     .weapon = "xodus_weapon_spikes", .weapon2 = "xodus_weapon_bombs",
     .speedYMax = 200, .speedXMax = 200,
     .timeClosedBase = 5, .timeClosedVar = 2, .timeOpenBase = 5, .timeOpenVar = 2},

    {.id = "agmon", .level = 12, .scale = 1, .hp = 350,
     .weapon1 = "agmon_weapon_1", .weapon2 = "agmon_weapon_2",
     .speedYMax = 170, .speedXMax = 170, .speedChangeProbability = 0.005,
     .birthPauseBase = 1, .birthPauseVar = 0.2,
     .birthQueue = {{"shago_01"}, {"helus_01", "bufaro_05"}},
     .birthRadius = 40,
     .hpSatellite = 150, .satelliteDistance = 180, .satelliteAngleSpeed = 30,
     .activeAngleFrom = 120, .activeAngleTo = 240},

    {.id = "raos", .level = 18, .scale = 1, .hp = 400,
     .weapon = "raos_weapon_top", .weapon2 = "raos_weapon_bottom",
     .speedYMax = 200, .speedXMax = 200, .speedChangeProbability = 0.005,
     .birthPauseBase = 1, .birthPauseVar = 0.5,
     .birthQueue = {{"shago_01", "shago_02"}, {"helus_01", "bufaro_05"}},
     .birthRadius = 80, .birthPlaceOpenTime = 2},

    {.id = "leosfod", .level = 24, .scale = 1, .hp = 600,
     .weapon = "leos_weapon_spikes", .weapon2 = "leos_weapon_mouth",
     .speedYMax = 200, .speedXMax = 200, .speedChangeProbability = 0.002,
     .invulnerabilityPixelDistance = 3000},

    {.id = "steor", .level = 30, .scale = 1, .hp = 600,
     .weapon = "steor_weapon_mouth",
     .speedYMax = 200, .speedXMax = 200, .speedChangeProbability = 0.001,
     .mealWaitTimeBase = 3, .mealWaitTimeVar = 1, .healHpPercent = 5,
     .monsterToEatMinDistanceX = 200, .victimSuckSpeed = 200},

    {.id = "priomo", .level = 36, .scale = 1.3, .hp = 700,
     .weapon = "priomo_weapon_top", .weapon2 = "priomo_weapon_bottom",
     .speedYMax = 170, .speedXMax = 170, .speedChangeProbability = 0.005,
     .timeClosed = 3, .timeClosedVar = 1, .timeOpen = 3, .timeOpenVar = 1},

    {.id = "kaylus", .level = 42, .scale = 1.3, .hp = 800,
     .weapon = "kaylus_weapon", .weapon2 = "kaylus_weapon_sat",
     .speedYMax = 170, .speedXMax = 170, .speedChangeProbability = 0.005,
     .timeClosed = 3, .timeClosedVar = 1, .timeOpen = 3, .timeOpenVar = 1},
};
// clang-format on

}  // namespace korvath

#pragma once

#include <string_view>
#include <vector>

namespace korvath {

/// One boss; each class reads only what its fight needs. A time with a `Var` is drawn within that much either way.
struct BossRow {
    std::string_view id;
    int level = 0;  ///< the mission it guards
    double scale = 1;
    double hp = 0;
    std::string_view weapon;  ///< empty for none, like the two below
    std::string_view weapon1;
    std::string_view weapon2;
    double speedYMax = 0;  ///< px/s
    double speedXMax = 0;
    double speedChangeProbability = 0;  ///< for each axis and frame

    // Phases, in seconds: Xodus has the `Base` times, Priomo and Kaylus the plain ones.
    double timeClosedBase = 0;
    double timeClosed = 0;
    double timeClosedVar = 0;
    double timeOpenBase = 0;
    double timeOpen = 0;
    double timeOpenVar = 0;

    // Spawning (Agmon, Raos)
    double birthPauseBase = 0;  ///< s
    double birthPauseVar = 0;
    std::vector<std::vector<std::string_view>> birthQueue;  ///< each spawn picks a monster of the next group
    double birthRadius = 0;                                 ///< px that a newborn may move off
    double birthPlaceOpenTime = 0;                          ///< s; the monster comes out halfway

    // Satellites (Agmon)
    double hpSatellite = 0;
    double satelliteDistance = 0;    ///< px
    double satelliteAngleSpeed = 0;  ///< degrees a second
    double activeAngleFrom = 0;      ///< degrees clockwise from the boss's right, exclusive
    double activeAngleTo = 0;        ///< inclusive

    double invulnerabilityPixelDistance = 0;  ///< Leosfod takes no damage until the level has scrolled this far

    // Feeding (Steoris)
    double mealWaitTimeBase = 0;  ///< s
    double mealWaitTimeVar = 0;
    double healHpPercent = 0;             ///< of the full hit points, for each meal
    double monsterToEatMinDistanceX = 0;  ///< px to the boss's left
    double victimSuckSpeed = 0;           ///< px/s
};

}  // namespace korvath

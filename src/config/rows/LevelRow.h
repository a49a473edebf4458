#pragma once

#include <string_view>

#include "config/WorldConstants.h"

namespace korvath {

/// The tuning of one mission.
struct LevelRow {
    std::string_view id = "00";  ///< only a label: the chapter's digit, then the mission's within it
    double monsterHpMult = 1;    ///< bosses ignore it
    double probBonus = 0.5;      ///< that a kill drops a bonus
    double probCoin = 0.8;       ///< that a drop is experience
    double probPower = 0.7;      ///< that any other drop is fire power and not a super-power charge
    int coinMin = 100;           ///< experience points in a coin
    int coinMax = 1000;
    double startTime = 120;                              ///< s on the mission clock
    double speed = WorldConstants::levelBgSpeedDefault;  ///< px/s of the front plane
    double speedBackMult = WorldConstants::levelBgSpeedBackMultDefault;
    double speedMidMult = WorldConstants::levelBgSpeedMidMultDefault;
    double timeGainMultiplier = 1;  ///< on the time that a kill earns
};

}  // namespace korvath

#pragma once

#include <string_view>

namespace korvath {

/// What a hero has at one level. The id is the hero's id followed by the level: "humron3".
struct HeroSpecialRow {
    std::string_view id = "default";
    int sp_firePowerLooseFix = 1;            ///< hits do not take the fire power below this
    int sp_firePowerBonusStart = 0;          ///< fire-power bonuses laid out as the mission starts
    double sp_bonusDropChanceMult = 1;       ///< on the level's chance that a kill drops a bonus
    double sp_bonusPowerupChanceMult = 1;    ///< divides the level's chance that a drop is a coin
    double sp_timeBonusStart = 0;            ///< s added to the mission clock at the start
    double sp_weaponDamageMult = 1;          ///< on the damage of every bullet
    int sp_powerShotNumber = -1;             ///< above 0, every n-th shot is powered
    double sp_powershotMult = 1;             ///< on the gun's powered-bullet factor
    double sp_bombExplosionRadiusMult = 1;   ///< on every bomb's splash radius
    double sp_bombExplosionBonusChance = 0;  ///< that a bomb's radius also gets the factor below
    double sp_bombExplosionRadiusBonusMult = 1;
    double sp_fireRateMult = 1;
};

}  // namespace korvath

#pragma once

#include <string_view>

namespace korvath {

/// Blastor's special makes clones that fire beside the hero.
struct BlastorAbility {
    int clones = 0;
    std::string_view cloneWeapon;
};

/// Nero's special throws a chain of bolts; the rest acts for the whole mission.
struct NeroAbility {
    int chainMonsters = 0;      ///< bolts in a chain
    double lightningPower = 0;  ///< damage of each
    bool catchBonuses = false;  ///< flies to the nearest bonus instead of following the hero
    bool showObstacle = false;  ///< warns of the next obstacle
    double slowingBullets = 1;  ///< speed factor given to a monster that the hero's gun hits
};

/// Sensurian's special slows the world and spares the hero some hits; the time bonuses last the whole mission.
struct SensurianAbility {
    double slowTimeMult = 1;
    bool noObstacles = false;
    bool noMonsters = false;
    bool noBullets = false;
    double timeBonusStart = 0;         ///< s
    double timeBonusRegular = 0;       ///< s, once a period
    double timeBonusKillMult = 1;      ///< on the time that a kill earns
    double timeBonusRegularFreq = 10;  ///< the period, s
};

/// Sutura's special throws nets; her shield stays with the hero for the whole mission.
struct SuturaAbility {
    int nets = 0;
    bool giveShield = false;
    double shieldTimeOut = 0;            ///< s to recharge
    int shieldCharges = 1;               ///< hits that a full shield takes
    bool repelMonster = false;           ///< pushes a touching monster away
    bool repelBullets = false;           ///< sends enemy bullets back
    double reduceDamage = 0;             ///< factor on whatever hits the shield
    double netDamagePercentPerSec = 20;  ///< of the caught monster's full hit points
};

/// Gamma-9's special marks targets; the bullet values go to every gun that the hero gets.
struct Gamma9Ability {
    int maxTargets = 0;
    double piercingBulletChance = 0;
    double powerBulletChance = 0;
    double powerBulletMultiplier = 1;  ///< on the gun's powered-bullet factor
};

/// Cid's special fires a volley; all through the mission he gains bombs and dashes at monsters near the hero.
struct CidAbility {
    int maxBombs = 0;                ///< loaded by the special
    double regularBombDelay = 0;     ///< s between the bombs gained over time
    double monsterKillDelay = 0;     ///< s between dashes
    double monsterKillDistance = 0;  ///< px from the hero's centre
};

/// What a companion has at one level; a row fills in its own companion's group only.
/// The id is the companion's id followed by the level: "gamma910".
struct CompanionSpecialRow {
    std::string_view id = "default";
    double abilityTime = 1;  ///< s that the special lasts; Nero's and Cid's end by their own rule
    BlastorAbility blastor;
    NeroAbility nero;
    SensurianAbility sensurian;
    SuturaAbility sutura;
    Gamma9Ability gamma9;
    CidAbility cid;
};

}  // namespace korvath

#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "config/rows/CharacterRow.h"
#include "config/rows/SkillRow.h"

namespace korvath {

/// The lasting record of one hero or companion. Its actor is built from it anew for every level.
class CharProperties {
public:
    static constexpr int MAX_LEVEL = 10;

    explicit CharProperties(const CharacterRow& row);

    int level() const { return level_; }
    void setLevel(int level) { level_ = std::clamp(level, 1, MAX_LEVEL); }
    bool isAtMaxLevel() const { return level_ == MAX_LEVEL; }
    /// One level up, with fire power or charges refilled.
    void upgradeMe();
    /// Sets `power`, held to the level at most; a hero never drops below 1, a companion below 0.
    void setPowerInRange(int value) { power = std::clamp(value, isHero ? 1 : 0, level_); }

    /// The id as the ids of achievements and posts spell it.
    std::string_view shortName() const;

    CharacterClass cls;
    std::string name;  ///< the character's id
    int power = 1;     ///< a hero's fire power, a companion's super-power charges
    WeaponsByStep weaponsNames;
    bool isHero;
    bool isCompanion;
    double speedMax;  ///< px/s
    double speedAcc;  ///< px/s per frame
    /// What each level brings, level 1 first. The hero room makes its icons from these.
    std::vector<SkillRow> skills;

private:
    int level_ = 1;
};

}  // namespace korvath

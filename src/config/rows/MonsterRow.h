#pragma once

#include <numbers>
#include <string_view>

namespace korvath {

/// One ordinary monster. An empty id of a gun, an ability or an effect means that it has none.
struct MonsterRow {
    std::string_view id = "default";
    std::string_view model = "shaggo";  ///< names the skeleton
    std::string_view skin = "default";
    double speed = 100;  ///< px/s
    double hp = 2;       ///< before the mission's factor
    double scale = 1.25;
    std::string_view states = "default";  ///< a behaviour chain
    std::string_view weapon;
    std::string_view abilityCfg;
    std::string_view deathParticleXML;
    std::string_view deathParticleTex;
    double deathParticleTime = 0.07;     ///< s
    double rotation = std::numbers::pi;  ///< radians; the direction of `speed`
    double hitPower = 1;                 ///< s that a close attack costs the hero
    int closeAttacks = 1;
};

}  // namespace korvath

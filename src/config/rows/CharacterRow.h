#pragma once

#include <array>
#include <string_view>

namespace korvath {

/// The actor class that the factory builds for a character.
enum class CharacterClass {
    HeroHumron,
    HeroPhagien,
    HeroSyrinx,
    CompBlastor,
    CompCid,
    CompGamma9,
    CompNero,
    CompSutura,
    CompSensurian,
};

enum class CharacterType { Hero, Companion };

/// A gun for each step from 1 to 10: a hero's fire power, a companion's level. An empty id means no gun.
using WeaponsByStep = std::array<std::string_view, 10>;

/// One playable character.
struct CharacterRow {
    std::string_view id = "default";
    CharacterClass cls = CharacterClass::HeroHumron;
    CharacterType type = CharacterType::Hero;
    int level = 1;          ///< in a new profile
    double speedAcc = 40;   ///< px/s added to the vertical speed each frame
    double speedMax = 400;  ///< px/s, up and down
    WeaponsByStep weapons{};
};

}  // namespace korvath

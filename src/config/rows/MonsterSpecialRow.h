#pragma once

#include <string_view>

namespace korvath {

/// The values of a monster's ability; a row sets only those of its own kind.
struct MonsterSpecialRow {
    std::string_view id = "default";

    // Breeding (Zall)
    int birthCount = 0;        ///< broods in all
    double birthPauseSec = 0;  ///< growing time of a brood
    int multiKids = 0;         ///< monsters in a brood, 1 to 3
    std::string_view kidType;  ///< a monster id
    double hpMin = 0;          ///< no brood grows below this share of the full hit points

    // Mind-linking (Hylocust)
    int maxMonsters = 0;
    double damageModifier = 1;  ///< on the damage that a linked monster takes

    double radius = 0;  ///< px; how far a brood scatters or a link reaches

    // The strand (Sayrix)
    double mucusOpenSpeed = 0;  ///< px/s
    double mucusLength = 0;     ///< px
    double mucusDeviation = 0;  ///< px either way, drawn once a monster
    double mucusDamage = 0;     ///< s that touching it costs the hero
};

}  // namespace korvath

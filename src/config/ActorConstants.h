#pragma once

#include <cstdint>
#include <string_view>

namespace korvath {

/// The ids, animation names and shared numbers of heroes, companions, monsters and bullets. Read these through Config.
struct ActorConstants {
    static constexpr double HERO_X_SHIFT = 300;  ///< the hero's fixed x
    static constexpr double COMPANION_X_SHIFT = 200;

    /// A character's armature is this prefix and its id.
    static constexpr std::string_view HERO_NAME_PREF = "char_";
    static constexpr std::string_view HERO_NAME_HUMRON = "humron";
    static constexpr std::string_view HERO_NAME_PHAGIEN = "phagien";
    static constexpr std::string_view HERO_NAME_SYRINX = "syrinx";
    static constexpr std::string_view COMPANION_NAME_BLASTOR = "blastor";
    static constexpr std::string_view COMPANION_NAME_CID = "cid";
    static constexpr std::string_view COMPANION_NAME_GAMMA9 = "gamma9";
    static constexpr std::string_view COMPANION_NAME_NERO = "nero";
    static constexpr std::string_view COMPANION_NAME_SUTURA = "sutura";
    static constexpr std::string_view COMPANION_NAME_SENSURIAN = "sensurian";
    /// A resting tentacle is two bones: this prefix, its index from 0, then "_1" or "_2".
    static constexpr std::string_view HERO_PHAGIEN_TENTACLEBONE_PREFIX = "char_pha_tentacle_";

    static constexpr std::string_view HERO_VISUAL_STATE_IDLE = "idle";
    static constexpr std::string_view HERO_VISUAL_STATE_UP = "up";
    static constexpr std::string_view HERO_VISUAL_STATE_DOWN = "down";
    static constexpr std::string_view HERO_VISUAL_STATE_SPECIAL = "special";

    static constexpr double HERO_TIME_GAIN_MONSTER_DEATH = 0.7;      ///< s that a kill earns on average
    static constexpr double HERO_TIME_GAIN_MONSTER_DEATH_VAR = 0.4;  ///< s either way
    static constexpr int HERO_LOOSE_POWER_DEFAULT = 2;               ///< steps of fire power that a hit takes
    static constexpr double COMPANION_SHOW_OBSTACLE_TIME = 1.5;      ///< s that the obstacle warning flies

    /// Starts the name of a monster in a layout, and that of its skeleton.
    static constexpr std::string_view ENEMY_NAME_PREF = "mc_mon_";
    // A monster's class follows from the first of these that its id contains.
    static constexpr std::string_view ENEMY_NAME_ZALL = "zall";
    static constexpr std::string_view ENEMY_NAME_LEGAT = "legat";
    static constexpr std::string_view ENEMY_NAME_HYLOCUST = "hylocust";
    static constexpr std::string_view ENEMY_NAME_HELUS = "helus";
    static constexpr std::string_view ENEMY_NAME_BUFARO = "bufaro";
    static constexpr std::string_view ENEMY_NAME_SHAGGO = "shago";
    static constexpr std::string_view ENEMY_NAME_SAYRIXSLAVE = "sayrix_slave";
    static constexpr std::string_view ENEMY_NAME_SAYRIX = "sayrix";
    static constexpr std::string_view ENEMY_NAME_MINE = "mine";
    static constexpr std::string_view ENEMY_NAME_GUN = "gun";
    static constexpr std::string_view ENEMY_NAME_CANNON = "cannon";

    static constexpr std::string_view BOSS_NAME_XODUS = "xodus";
    static constexpr std::string_view BOSS_NAME_AGMON = "agmon";
    static constexpr std::string_view BOSS_NAME_RAOS = "raos";
    static constexpr std::string_view BOSS_NAME_LEOSFOD = "leosfod";
    static constexpr std::string_view BOSS_NAME_STEORIS = "steor";
    static constexpr std::string_view BOSS_NAME_PRIOMO = "priomo";
    static constexpr std::string_view BOSS_NAME_KAYLUS = "kaylus";

    static constexpr std::string_view ENEMY_MONST_STATE_IDLE = "idle";
    static constexpr std::string_view ENEMY_MONST_STATE_FLY = "fly";
    static constexpr std::string_view ENEMY_MONST_STATE_AGRED = "agred";
    static constexpr std::string_view ENEMY_MONST_STATE_CLOSEATT = "closeattack";
    static constexpr std::string_view ENEMY_MONST_STATE_RANGEATT = "rangeattack";
    static constexpr std::string_view ENEMY_MONST_STATE_SPECIAL = "special";
    // Hit and death animations come in variants, numbered from 0.
    static constexpr std::string_view ENEMY_MONST_STATE_DAMAGE = "damage";
    static constexpr int ENEMY_MONST_PIC_RANDOM_DAMAGES = 3;
    static constexpr std::string_view ENEMY_MONST_STATE_DEATH = "death";
    static constexpr int ENEMY_MONST_PIC_RANDOM_DEATHS = 3;

    /// Marks a bone that falls off as the monster is hurt.
    static constexpr std::string_view ENEMY_REMOVABLE_PART_SUFF = "_removable";
    /// Marks a bone that only vanishes and never falls as debris.
    static constexpr std::string_view ENEMY_NON_REMOVABLE_PART_SUFF = "_nodeath";

    static constexpr double ENEMY_IDLE_EXIT_X = 1300;  ///< a waiting monster wakes at this x
    static constexpr double ENEMY_IDLE_SPEED_Y = 800;  ///< px/s at which it enters from above or below the stage

    static constexpr std::uint32_t BULLET_PIERCING_GLOW_COLOR = 0x000000;
    static constexpr std::uint32_t BULLET_POWERED_GLOW_COLOR = 0xFF0000;
};

}  // namespace korvath

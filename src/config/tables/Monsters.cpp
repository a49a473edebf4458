/*
 * Defines the monsters that are looked up by id, one row each, after a blank first row. The rows
 * are positional, so a value's place alone decides its field, and a row that ends early leaves the
 * remaining fields at their defaults. The gun column holds ids from Config::WEAPONS and the
 * ability column holds ids from Config::ENEMY_MONSTERS_PROPS_SPECIAL, whose spelling differs:
 * zall_01 points to zall_1, and hylocust_01 to locust_1. That ability table points back here
 * through kidType, as zall_1 does with shago_01. Renaming an id therefore means changing the other
 * tables too.
 */
#include "config/Config.h"

namespace korvath {

namespace {

// The death effect of the monsters that blow up.
constexpr std::string_view BURST = "par_monster_death_helus";
// Goes in the column after the death effect, and the helus and mine rows that use it also use
// BURST. Those rows have no gun and no ability, so they write two empty strings first: in helus_01
// the values after helus_bhv_01 are "", "", BURST, SPLASH. Dropping one empty string would move
// BURST into the ability column and SPLASH into the death effect. Both constants have the same
// type, so the compiler can't notice if they are swapped. Being constexpr, they are ready before
// the table is built, whatever the order of start-up.
constexpr std::string_view SPLASH = "mc_particle_tex_phagien_hit";

}  // namespace

// clang-format off
const Table<MonsterRow> Config::ENEMY_MONSTERS_PROPS = {
    {},
    // id            model           skin         speed hp  scale behaviour          gun, ability, death effect
    {"shago_01",     "shaggo",       "darkgreen", 150,  2,  0.4,  "shago_bhv_01"},
    {"shago_02",     "shaggo",       "darkgreen", 170,  3,  0.5,  "shago_bhv_02"},
    {"shago_03",     "shaggo",       "red",       200,  3,  0.4,  "shago_bhv_03"},
    {"shago_04",     "shaggo",       "white",     200,  3,  0.5,  "shago_bhv_04"},
    {"shago_05",     "shaggo",       "red",       150,  4,  0.45, "shago_bhv_05",    "shago_weap_001"},
    {"shago_06",     "shaggo",       "red",       80,   4,  0.5,  "shago_bhv_06",    "shago_weap_001"},
    {"shago_07",     "shaggo",       "default",   250,  4,  0.48, "shago_bhv_07"},
    {"shago_08",     "shaggo",       "default",   300,  4,  0.47, "shago_bhv_08"},
    {"shago_09",     "shaggo",       "default",   150,  4,  0.42, "shago_bhv_09"},

    {"bufaro_01",    "bufaro",       "default",   80,   8,  0.6,  "bufaro_bhv_01",   "bufaro_weap_001"},
    {"bufaro_02",    "bufaro",       "default",   150,  12, 0.7,  "bufaro_bhv_02",   "bufaro_weap_002"},
    {"bufaro_03",    "bufaro",       "default",   150,  12, 0.7,  "bufaro_bhv_03",   "bufaro_weap_002"},
    {"bufaro_04",    "bufaro",       "purple",    200,  20, 0.7,  "bufaro_bhv_04",   "bufaro_weap_001"},
    {"bufaro_05",    "bufaro",       "green",     200,  25, 0.8,  "bufaro_bhv_05",   "bufaro_weap_003"},

    {"helus_01",     "helus",        "green",     200,  3,  0.8,  "helus_bhv_01",    "", "", BURST, SPLASH},
    {"helus_02",     "helus",        "red",       220,  3,  0.8,  "helus_bhv_02",    "", "", BURST, SPLASH},
    {"helus_03",     "helus",        "default",   180,  3,  0.8,  "helus_bhv_03",    "", "", BURST, SPLASH},

    {"zall_01",      "zall",         "default",   90,   10, 0.8,  "zall_bhv_01",     "", "zall_1"},
    {"zall_02",      "zall",         "white",     120,  12, 0.9,  "zall_bhv_02",     "", "zall_2"},
    {"zall_03",      "zall",         "purple",    140,  14, 0.7,  "zall_bhv_03",     "", "zall_3"},

    {"hylocust_01",  "hylocust",     "default",   100,  3,  1.1,  "hylocust_bhv_01", "", "locust_1"},
    {"hylocust_02",  "hylocust",     "white",     200,  3,  1,    "hylocust_bhv_02", "", "locust_2"},
    {"hylocust_03",  "hylocust",     "default",   180,  4,  0.9,  "hylocust_bhv_03", "hylocust_weap_001", "locust_3"},

    {"legat_01",     "legat",        "default",   90,   8,  0.7,  "legat_bhv_01",    "legat_weapon_01"},
    {"legat_02",     "legat",        "white",     250,  10, 0.7,  "legat_bhv_02",    "legat_weapon_02"},
    {"legat_03",     "legat",        "green",     150,  12, 0.7,  "legat_bhv_03",    "legat_weapon_03"},

    {"sayrix_01",    "sayrix",       "green",     250,  2,  1.1,  "sayrix_bhv_01",   "", "sayrix_1"},
    {"sayrix_02",    "sayrix",       "default",   270,  3,  1.2,  "sayrix_bhv_02",   "", "sayrix_2"},
    {"sayrix_03",    "sayrix",       "red",       220,  4,  1,    "sayrix_bhv_03",   "", "sayrix_3"},
    {"sayrix_slave", "sayrix_slave", "default",   0,    2,  1.25, "sayrix_slave_bhv"},

    {"mine_01",      "mine",         "default",   0,    2,  1,    "mine_bhv_01",     "", "", BURST, SPLASH},
    {"mine_02",      "mine",         "red",       0,    2,  1,    "mine_bhv_01",     "", "", BURST, SPLASH},

    {"gun_01",       "gun",          "default",   0,    4,  1,    "gun_bhv_01",      "gun_weapon_01_aim"},
    {"gun_02",       "gun",          "default",   0,    4,  1,    "gun_bhv_01",      "gun_weapon_02"},

    {"cannon_01",    "cannon",       "default",   0,    4,  1,    "cannon_bhv_01",   "cannon_weapon_01"},
    {"cannon_02",    "cannon",       "default",   0,    4,  1,    "cannon_bhv_02",   "cannon_weapon_01"},
};
// clang-format on

}  // namespace korvath

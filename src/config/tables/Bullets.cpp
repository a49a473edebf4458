/*
 * Fills the table of projectiles, from which a gun's salvo names its bullets by id. Rows are
 * positional, so the values must follow the field order of BulletRow: id, picture, damage, splash
 * radius, horizontal pivot, effects. The vertical pivot comes last and is left out, which keeps it
 * centred; importing AlignV's names beside AlignH's would make a bare Center ambiguous. The empty
 * first row takes every default and so gets the id "default", the one a gun's default salvo asks
 * for. A row that names no effects has no trail but still bursts for 0.05 s.
 */
#include "config/Config.h"

namespace korvath {

namespace {

using enum BulletRow::AlignH;

// Builds the effects of a bomb-like bullet from two particle configurations. The burst texture is
// not set here because its default is already par_tex_round, the same as the trail's; a change to
// that default would reach these bursts but not their trails. The burst emits for 0.1 s, twice the
// default 0.05. The result only views the two names, so pass string literals or other text that
// outlives the table.
constexpr BulletEffects bomb(std::string_view trail, std::string_view burst) {
    return {.tailPs = trail, .tailTex = "par_tex_round", .hitPs = burst, .hitPsTime = 0.1};
}

// Shared by player, monster and boss rows, so a change here shows on both sides. Each row holds
// its own copy of the value.
constexpr BulletEffects STAR = bomb("par_bullet_star_tail", "par_bullet_hit_star");
// The three Cid bombs share this look, the picture and the 160 px splash; only their damage
// differs: 5, 7 and 10.
constexpr BulletEffects CID_BOMB = bomb("par_bullet_sid_bomb_tail", "par_bullet_cid_bomb_hit");
// Bursts exactly like STAR and differs only in the trail. The cannonbomb row has the same picture
// as these bombs but takes STAR.
constexpr BulletEffects BUFARO_BOMB = bomb("par_buffaro_bomb_tail", "par_bullet_hit_star");
// Sets the trail alone and bypasses bomb(), so the trail keeps the mc_particle_tex texture and the
// hit stays the default 0.05 s burst.
constexpr BulletEffects THIN_TRAIL = {.tailPs = "par_bullet_def_tail"};

}  // namespace

// clang-format off
const Table<BulletRow> Config::BULLETS = {
    {},
    // id                          picture                     hp  splash pivot   effects

    // The player's side
    {"phag_weap_01",               "phagien_ammo_01",          1,  0,     Right},
    {"phag_weap_02",               "phagien_ammo_02",          2,  0,     Right},
    {"hum_weap_01",                "hum_ammo_01",              2,  0,     Right},
    {"hum_weap_02",                "hum_ammo_02",              3,  0,     Right},
    {"hum_weap_03",                "hum_ammo_03",              5,  0,     Right},
    {"blast_weap_01",              "hum_ammo_01",              1,  0,     Right},
    {"blast_weap_02",              "hum_ammo_02",              2,  0,     Right},
    {"blast_weap_03",              "hum_ammo_03",              3,  0,     Right},
    {"blast_weap_04",              "hum_ammo_04",              4,  0,     Right},
    {"syr_bomb_green_small",       "syrinx_bomb_green_small",  6,  100,   Center, STAR},
    {"syr_bomb_yellow_small",      "syrinx_bomb_yellow_small", 8,  140,   Center, STAR},
    {"syr_bomb_purple_med",        "syrinx_bomb_purple_med",   9,  110,   Center, STAR},
    {"syr_bomb_purple_small",      "syrinx_bomb_purple_small", 10, 140,   Center, STAR},
    {"syr_bomb_orange_med",        "syrinx_bomb_orange_med",   11, 120,   Center, STAR},
    {"syr_bomb_toxic_med",         "syrinx_bomb_toxic_med",    12, 120,   Center, STAR},
    {"syr_bomb_green_med",         "syrinx_bomb_green_med",    13, 130,   Center, STAR},
    {"syr_bomb_purple",            "syrinx_bomb_purple",       14, 160,   Center, STAR},
    {"cid_bomb_01",                "mc_bullet_cid_bomb",       5,  160,   Center, CID_BOMB},
    {"cid_bomb_02",                "mc_bullet_cid_bomb",       7,  160,   Center, CID_BOMB},
    {"cid_bomb_03",                "mc_bullet_cid_bomb",       10, 160,   Center, CID_BOMB},

    // Monsters
    {"shago_bullet_test",          "shago_bullet_02",          1,  0,     Center},
    {"hylocust_bullet",            "shago_bullet_02",          2,  0,     Center},
    {"buffarobomb_01",             "mc_bullet_buffaro_bomb",   2,  0,     Center, BUFARO_BOMB},
    {"buffarobomb_02",             "mc_bullet_buffaro_bomb",   3,  0,     Center, BUFARO_BOMB},
    {"buffarobomb_03",             "mc_bullet_buffaro_bomb",   4,  0,     Center, BUFARO_BOMB},
    {"legat_death_star_01",        "7_star_02",                1,  0,     Center},
    {"legat_death_star_02",        "7_star_02",                2,  0,     Center},
    {"legat_death_star_03",        "7_star_02",                3,  0,     Center},
    {"cannonbomb",                 "mc_bullet_buffaro_bomb",   10, 0,     Center, STAR},

    // Bosses
    {"green_asteroid_small_bomb",  "green_asteroid_small",     1,  0,     Center, STAR},
    {"xodus_bull_tail",            "xodus_bomb_01",            1,  0,     Center, STAR},
    {"7_star_for_agmon",           "mc_bullet_0",              1,  0,     Center, THIN_TRAIL},
    {"agmon_bull_bomb_01",         "agmon_bomb_01",            3,  0,     Center, STAR},
    {"agmon_bull_bomb_02",         "agmon_bomb_02",            3,  0,     Center, STAR},
    {"yellow_asteroid_small_bomb", "yellow_asteroid_small",    1,  0,     Center},
    {"leos_bull_spike_01",         "leosfod_bullet_01",        2,  0,     Left},
    {"leos_bull_spike_02",         "leosfod_bullet_02",        2,  0,     Left},
    {"leos_bull_spike_03",         "leosfod_bullet_03",        2,  0,     Left},
    {"leos_bull_spike_04",         "leosfod_bullet_04",        2,  0,     Left},
    {"leos_bull_spike_05",         "leosfod_bullet_05",        2,  0,     Left},
    {"leos_bull_mouth_01",         "leosfod_bomb_01",          5,  0,     Center, STAR},
    {"steor_bull_mouth_01",        "steoris_bullet_01",        3,  0,     Center, STAR},
    {"steor_bull_mouth_02",        "steoris_bullet_02",        3,  0,     Center, STAR},
    {"steor_bull_mouth_03",        "steoris_bullet_03",        3,  0,     Center, STAR},
    {"priomo_bull_bomb_01",        "priomo_ammo_01",           1,  0,     Center},
    {"priomo_bull_spike_01",       "priomo_ammo_02",           1,  0,     Left},
    {"kaylus_bull_spike_01",       "kaylus_ammo_01",           1,  0,     Left},
    {"kaylus_bull_spike_02",       "kaylus_ammo_02",           1,  0,     Left},
    {"kaylus_bull_bomb_01",        "kaylus_ammo_03",           1,  0,     Center},
};
// clang-format on

}  // namespace korvath

#include "config/Config.h"

namespace korvath {

namespace {

using enum CharacterClass;
using enum CharacterType;

}  // namespace

// clang-format off
// Saved profiles depend on the order of these rows.
const Table<CharacterRow> Config::CHARACTER_PROPERTIES = {
    {},
    {.id = "humron", .cls = HeroHumron, .speedAcc = 40, .speedMax = 400,
     .weapons = {"humron_weapon_01", "humron_weapon_02", "humron_weapon_03", "humron_weapon_04", "humron_weapon_05",
                 "humron_weapon_06", "humron_weapon_07", "humron_weapon_08", "humron_weapon_09", "humron_weapon_10"}},
    {.id = "phagien", .cls = HeroPhagien, .speedAcc = 40, .speedMax = 400,
     .weapons = {"", "", "", "", "phagien_weapon_01", "phagien_weapon_02", "phagien_weapon_03", "phagien_weapon_04",
                 "phagien_weapon_05", "phagien_weapon_06"}},
    {.id = "syrinx", .cls = HeroSyrinx, .speedAcc = 50, .speedMax = 600,
     .weapons = {"syrinx_weapon_01", "syrinx_weapon_02", "syrinx_weapon_03", "syrinx_weapon_04", "syrinx_weapon_05",
                 "syrinx_weapon_06", "syrinx_weapon_07", "syrinx_weapon_08", "syrinx_weapon_09", "syrinx_weapon_10"}},

    {.id = "blastor", .cls = CompBlastor, .type = Companion, .speedAcc = 12, .speedMax = 200,
     .weapons = {"", "", "", "", "blastor_weapon_05", "blastor_weapon_06", "blastor_weapon_07", "blastor_weapon_08",
                 "blastor_weapon_09", "blastor_weapon_10"}},
    {.id = "cid", .cls = CompCid, .type = Companion, .speedAcc = 10, .speedMax = 200,
     .weapons = {"cid_weapon_01", "cid_weapon_02", "cid_weapon_03", "cid_weapon_04", "cid_weapon_05",
                 "cid_weapon_06", "cid_weapon_07", "cid_weapon_08", "cid_weapon_09", "cid_weapon_10"}},
    {.id = "gamma9",    .cls = CompGamma9,    .type = Companion, .speedAcc = 10, .speedMax = 200},
    {.id = "nero",      .cls = CompNero,      .type = Companion, .speedAcc = 16, .speedMax = 250},
    {.id = "sutura",    .cls = CompSutura,    .type = Companion, .speedAcc = 10, .speedMax = 240},
    {.id = "sensurian", .cls = CompSensurian, .type = Companion, .speedAcc = 16, .speedMax = 250},
};
// clang-format on

}  // namespace korvath

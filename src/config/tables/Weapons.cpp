/*
 * Defines the guns of heroes, companions, Blastor's clones, monsters and bosses, which other
 * tables name by id in plain text, so a renamed gun must be renamed there too. Two helpers build
 * the rows of Cid and Blastor, which differ in few values; the other rows name their fields
 * directly. In ammoType the outer list holds shots and each shot holds its bullets: {Salvo(2, id)}
 * is one shot of two bullets, while the two inner lists of syrinx_weapon_03 are two shots of one.
 * Enemy rows set the owner and a negative speedX; hero and companion rows keep the default owner
 * and a positive speedX.
 */
#include "config/Config.h"

namespace korvath {

// clang-format off
namespace {

using enum WeaponOwner;

/// Cid's guns start empty, since he loads them himself.
WeaponRow cidGun(std::string_view id, double fireRate, double speedX, const Salvo& bombs) {
    // Only what changes with Cid's level is a parameter; the spread, angle and spin are shared by
    // his ten guns, so an edit here changes them all. The braces around bombs make a list with a
    // single shot: cidGun("cid_weapon_04", 3.5, 600, Salvo(4, "cid_bomb_02")) gives one shot of
    // four bombs at speed 600. From the first gun to the last, fireRate falls from 4 to 3 while
    // the bombs per shot grow from 3 to 5, so rate times bombs still rises: 12, 14, then 15.
    // Designated initialisers must follow the field order of WeaponRow, and fields left out, such
    // as owner, keep their defaults.
    return {.id = id, .aimToMonster = true, .qty = 0, .fireRate = fireRate, .speedX = speedX, .speedVar = 0.1,
            .angle = 2, .rotationSpeed = -360, .ammoType = {bombs}};
}

/// A gun of Blastor or of his clones.
WeaponRow blastorGun(std::string_view id, double fireRate, double speedX, std::string_view bullet) {
    // The inner braces turn the bullet id into a shot of one bullet and the outer ones make that
    // the only shot in the list, so blastorGun("blastorClone4", 4, 800, "blast_weap_01") fires
    // single bullets at speed 800. The clone ids must match those in COMPANIONS_SPECIAL_CONFIG,
    // where one gun can serve several levels: blastor2 to blastor5 share blastorClone2. The other
    // ids match Blastor's weapon list in CHARACTER_PROPERTIES, which is blank up to its fifth
    // slot, hence the numbering from 05. Both text parameters are views that own nothing; the
    // calls pass literals, which outlive the table, while a temporary string would not.
    return {.id = id, .fireRate = fireRate, .speedX = speedX, .speedVar = 0.1, .angle = 9, .anglePerShot = 10,
            .ammoType = {{bullet}}};
}

}  // namespace

// `Salvo(3, id)` is a shot of three equal bullets.
const Table<WeaponRow> Config::WEAPONS = {
    {},
    // Heroes, by fire power
    {.id = "humron_weapon_01", .fireRate = 2.5, .speedX = 600, .speedVar = 0.1,
     .ammoType = {{"hum_weap_01"}}},
    {.id = "humron_weapon_02", .fireRate = 2.3, .speedX = 620, .speedVar = 0.2, .anglePerShot = 3,
     .ammoType = {Salvo(2, "hum_weap_01")}},
    {.id = "humron_weapon_03", .fireRate = 2.1, .speedX = 640, .speedVar = 0.2, .anglePerShot = 5,
     .ammoType = {Salvo(3, "hum_weap_01")}},
    {.id = "humron_weapon_04", .fireRate = 2, .speedX = 660, .speedVar = 0.2, .anglePerShot = 7,
     .ammoType = {Salvo(4, "hum_weap_01")}},
    {.id = "humron_weapon_05", .fireRate = 2, .speedX = 680, .speedVar = 0.1, .anglePerShot = 3,
     .ammoType = {{"hum_weap_01", "hum_weap_02", "hum_weap_01"}}},
    {.id = "humron_weapon_06", .fireRate = 2, .speedX = 700, .speedVar = 0.1, .anglePerShot = 7,
     .ammoType = {{"hum_weap_02", "hum_weap_01", "hum_weap_02"}}},
    {.id = "humron_weapon_07", .fireRate = 2, .speedX = 710, .speedVar = 0.1, .anglePerShot = 7,
     .ammoType = {Salvo(3, "hum_weap_02")}},
    {.id = "humron_weapon_08", .fireRate = 2, .speedX = 720, .speedVar = 0.1, .anglePerShot = 7,
     .ammoType = {{"hum_weap_02", "hum_weap_03", "hum_weap_02"}}},
    {.id = "humron_weapon_09", .fireRate = 2, .speedX = 730, .speedVar = 0.1, .anglePerShot = 8,
     .ammoType = {{"hum_weap_01", "hum_weap_02", "hum_weap_02", "hum_weap_02", "hum_weap_01"}}},
    {.id = "humron_weapon_10", .fireRate = 2, .speedX = 740, .speedVar = 0.1, .anglePerShot = 9,
     .ammoType = {{"hum_weap_01", "hum_weap_02", "hum_weap_03", "hum_weap_02", "hum_weap_01"}}},

    {.id = "phagien_weapon_01", .fireRate = 0.8, .speedX = 400, .speedVar = 0.1,
     .ammoType = {{"phag_weap_01"}}},
    {.id = "phagien_weapon_02", .fireRate = 0.9, .speedX = 450, .speedVar = 0.1, .anglePerShot = 1,
     .ammoType = {Salvo(2, "phag_weap_01")}},
    {.id = "phagien_weapon_03", .fireRate = 1.1, .speedX = 500, .speedVar = 0.1, .anglePerShot = 2,
     .ammoType = {{"phag_weap_02"}}},
    {.id = "phagien_weapon_04", .fireRate = 1.2, .speedX = 550, .speedVar = 0.1, .anglePerShot = 3,
     .ammoType = {Salvo(2, "phag_weap_02")}},
    {.id = "phagien_weapon_05", .fireRate = 1.3, .speedX = 600, .speedVar = 0.1, .anglePerShot = 4,
     .ammoType = {{"phag_weap_01", "phag_weap_02", "phag_weap_01"}}},
    {.id = "phagien_weapon_06", .fireRate = 1.4, .speedX = 650, .speedVar = 0.1, .anglePerShot = 5,
     .ammoType = {Salvo(3, "phag_weap_02")}},

    {.id = "syrinx_weapon_01", .fireRate = 0.8, .speedX = 600, .speedVar = 0.11, .angle = 8, .speedAngular = 2,
     .rotationSpeed = 660, .ammoType = {Salvo(2, "syr_bomb_green_small")}},
    {.id = "syrinx_weapon_02", .fireRate = 0.8, .speedX = 610, .speedVar = 0.15, .angle = 9, .speedAngular = 3,
     .rotationSpeed = 560, .ammoType = {Salvo(2, "syr_bomb_green_small"), {"syr_bomb_yellow_small"}}},
    {.id = "syrinx_weapon_03", .fireRate = 0.8, .speedX = 620, .speedVar = 0.13, .angle = 7, .speedAngular = 3,
     .rotationSpeed = 860, .ammoType = {{"syr_bomb_yellow_small"}, {"syr_bomb_yellow_small"}}},
    {.id = "syrinx_weapon_04", .fireRate = 0.8, .speedX = 630, .speedVar = 0.12, .angle = 15, .speedAngular = 3,
     .rotationSpeed = 860, .ammoType = {Salvo(2, "syr_bomb_yellow_small"), {"syr_bomb_purple_med"}}},
    {.id = "syrinx_weapon_05", .fireRate = 0.8, .speedX = 640, .speedVar = 0.13, .angle = 11, .speedAngular = 4,
     .rotationSpeed = 760, .ammoType = {Salvo(3, "syr_bomb_purple_small")}},
    {.id = "syrinx_weapon_06", .fireRate = 0.9, .speedX = 650, .speedVar = 0.14, .angle = 8, .speedAngular = 4,
     .rotationSpeed = 660, .ammoType = {{"syr_bomb_orange_med", "syr_bomb_purple_small", "syr_bomb_orange_med"}}},
    {.id = "syrinx_weapon_07", .fireRate = 0.9, .speedX = 660, .speedVar = 0.15, .angle = 6, .speedAngular = 5,
     .rotationSpeed = 960, .ammoType = {Salvo(2, "syr_bomb_orange_med"), Salvo(3, "syr_bomb_yellow_small")}},
    {.id = "syrinx_weapon_08", .fireRate = 0.9, .speedX = 670, .speedVar = 0.11, .angle = 12, .speedAngular = 3,
     .rotationSpeed = 970, .ammoType = {{"syr_bomb_toxic_med", "syr_bomb_purple_med", "syr_bomb_toxic_med"}}},
    {.id = "syrinx_weapon_09", .fireRate = 0.9, .speedX = 680, .speedVar = 0.13, .angle = 6, .speedAngular = 4,
     .rotationSpeed = 860, .ammoType = {{"syr_bomb_green_med", "syr_bomb_toxic_med", "syr_bomb_green_med"}}},
    {.id = "syrinx_weapon_10", .fireRate = 0.9, .speedX = 700, .speedVar = 0.13, .angle = 4, .speedAngular = 4,
     .rotationSpeed = 1060, .ammoType = {{"syr_bomb_toxic_med", "syr_bomb_purple", "syr_bomb_toxic_med"}}},

    // Companions, by level.
    cidGun("cid_weapon_01", 4,   500, Salvo(3, "cid_bomb_01")),
    cidGun("cid_weapon_02", 4,   500, Salvo(3, "cid_bomb_01")),
    cidGun("cid_weapon_03", 4,   500, Salvo(3, "cid_bomb_01")),
    cidGun("cid_weapon_04", 3.5, 600, Salvo(4, "cid_bomb_02")),
    cidGun("cid_weapon_05", 3.5, 600, Salvo(4, "cid_bomb_02")),
    cidGun("cid_weapon_06", 3.5, 600, Salvo(4, "cid_bomb_02")),
    cidGun("cid_weapon_07", 3.5, 600, Salvo(4, "cid_bomb_02")),
    cidGun("cid_weapon_08", 3,   700, Salvo(5, "cid_bomb_03")),
    cidGun("cid_weapon_09", 3,   700, Salvo(5, "cid_bomb_03")),
    cidGun("cid_weapon_10", 3,   700, Salvo(5, "cid_bomb_03")),

    blastorGun("blastor_weapon_05", 1.2, 515, "blast_weap_01"),
    blastorGun("blastor_weapon_06", 1.3, 535, "blast_weap_02"),
    blastorGun("blastor_weapon_07", 1.4, 550, "blast_weap_02"),
    blastorGun("blastor_weapon_08", 1.5, 575, "blast_weap_02"),
    blastorGun("blastor_weapon_09", 1.6, 590, "blast_weap_03"),
    blastorGun("blastor_weapon_10", 1.7, 600, "blast_weap_04"),

    blastorGun("blastorClone1", 2,   500, "blast_weap_01"),
    blastorGun("blastorClone2", 2.5, 600, "blast_weap_01"),
    blastorGun("blastorClone3", 3,   700, "blast_weap_01"),
    blastorGun("blastorClone4", 4,   800, "blast_weap_01"),

    // Monsters
    {.id = "shago_weap_001", .owner = Enemy, .aimToHero = true, .fireRate = 0.4, .speedX = -450, .anglePerShot = 3,
     .rotationSpeed = 700, .charX = 0, .charY = 0, .startDelay = 1, .ammoType = {{"shago_bullet_test"}}},
    {.id = "hylocust_weap_001", .owner = Enemy, .aimToHero = true, .fireRate = 0.4, .speedX = -450, .anglePerShot = 3,
     .rotationSpeed = 700, .charX = 0, .charY = 0, .startDelay = 1, .ammoType = {{"hylocust_bullet"}}},
    {.id = "bufaro_weap_001", .owner = Enemy, .fireRate = 0.3, .speedX = -400, .anglePerShot = 5, .rotationSpeed = 700,
     .charX = 130, .charY = 200, .startDelay = 1, .ammoType = {{"buffarobomb_01"}}},
    {.id = "bufaro_weap_002", .owner = Enemy, .aimToHero = true, .fireRate = 0.3, .speedX = -450, .anglePerShot = 5,
     .rotationSpeed = 700, .charX = 130, .charY = 200, .startDelay = 1, .ammoType = {{"buffarobomb_02"}}},
    {.id = "bufaro_weap_003", .owner = Enemy, .aimToHero = true, .fireRate = 0.3, .speedX = -450, .anglePerShot = 5,
     .rotationSpeed = 700, .charX = 130, .charY = 200, .startDelay = 1, .ammoType = {{"buffarobomb_03"}}},
    {.id = "legat_weapon_01", .owner = Enemy, .fireRate = 0.4, .speedX = -450, .rndAngle = true, .rotationSpeed = 1200,
     .charX = 16, .charY = 10, .startDelay = 1, .ammoType = {{"legat_death_star_01"}}},
    {.id = "legat_weapon_02", .owner = Enemy, .fireRate = 0.4, .speedX = -500, .rndAngle = true, .rotationSpeed = 800,
     .charX = 16, .charY = 10, .startDelay = 1, .ammoType = {{"legat_death_star_02"}}},
    {.id = "legat_weapon_03", .owner = Enemy, .aimToHero = true, .fireRate = 0.4, .speedX = -550, .rndAngle = true,
     .rotationSpeed = 1000, .charX = 16, .charY = 10, .startDelay = 1, .ammoType = {{"legat_death_star_03"}}},
    {.id = "gun_weapon_01_aim", .owner = Enemy, .aimToHero = true, .fireRate = 0.7, .speedX = -450,
     .rotationSpeed = 700, .charX = 75, .charY = 0, .ammoType = {{"shago_bullet_test"}}},
    {.id = "gun_weapon_02", .owner = Enemy, .fireRate = 0.7, .speedX = -450, .rotationSpeed = 700, .charX = 75,
     .charY = 0, .ammoType = {{"shago_bullet_test"}}},
    {.id = "cannon_weapon_01", .owner = Enemy, .fireRate = 0.6, .speedX = -300, .speedY = -300, .rotationSpeed = 700,
     .charX = 1, .charY = -113, .ammoType = {{"cannonbomb"}}},

    // Bosses
    {.id = "xodus_weapon_spikes", .owner = Enemy, .aimToHero = true, .fireRate = 0.4, .speedX = -250, .speedVar = 0.1,
     .anglePerShot = 8, .rotationSpeed = -1100, .charX = 20, .charY = 20, .xyVar = 20, .startDelay = 2,
     .ammoType = {Salvo(8, "green_asteroid_small_bomb")}},
    {.id = "xodus_weapon_bombs", .owner = Enemy, .fireRate = 0.5, .speedX = -350, .speedVar = 0.3, .anglePerShot = 15,
     .rotationSpeed = 600, .charX = 400, .charY = 400, .xyVar = 40,
     .ammoType = {Salvo(2, "xodus_bull_tail"), {"xodus_bull_tail"}, Salvo(3, "xodus_bull_tail")}},
    {.id = "agmon_weapon_1", .owner = Enemy, .fireRate = 0.6, .speedX = -300, .speedVar = 0.05, .anglePerShot = 6,
     .rotationSpeed = 1000, .charX = 0, .charY = 0,
     .ammoType = {Salvo(6, "7_star_for_agmon"), Salvo(5, "7_star_for_agmon"), Salvo(7, "7_star_for_agmon")}},
    {.id = "agmon_weapon_2", .owner = Enemy, .aimToHero = true, .fireRate = 0.8, .speedX = -300, .anglePerShot = 25,
     .rotationSpeed = 600, .charX = 160, .charY = 210,
     .ammoType = {{"agmon_bull_bomb_01"}, Salvo(2, "agmon_bull_bomb_02")}},
    {.id = "raos_weapon_top", .owner = Enemy, .aimToHero = true, .fireRate = 0.2, .speedX = -350, .speedVar = 0.2,
     .angle = 5, .anglePerShot = 6, .rotationSpeed = 800, .charX = 0, .charY = 90, .startDelay = 2,
     .ammoType = {Salvo(7, "yellow_asteroid_small_bomb")}},
    {.id = "raos_weapon_bottom", .owner = Enemy, .aimToHero = true, .fireRate = 0.3, .speedX = -300, .speedVar = 0.2,
     .angle = 5, .anglePerShot = 6, .rotationSpeed = 700, .charX = 0, .charY = 745,
     .ammoType = {Salvo(7, "green_asteroid_small_bomb")}},
    {.id = "leos_weapon_spikes", .owner = Enemy, .fireRate = 0.3, .speedX = -700, .speedVar = 0.1, .anglePerShot = 5,
     .charX = 110, .charY = 230, .xyVar = 100, .startDelay = 1,
     .ammoType = {{"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03"},
                  {"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03", "leos_bull_spike_04"},
                  {"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03", "leos_bull_spike_04",
                   "leos_bull_spike_05"}}},
    {.id = "leos_weapon_mouth", .owner = Enemy, .fireRate = 0.25, .speedX = -500, .speedVar = 0.05, .anglePerShot = 5,
     .charX = 160, .charY = 210, .xyVar = 10,
     .ammoType = {{"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03"},
                  {"leos_bull_mouth_01"},
                  {"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03", "leos_bull_spike_04"},
                  Salvo(2, "leos_bull_mouth_01"),
                  {"leos_bull_spike_01", "leos_bull_spike_02", "leos_bull_spike_03", "leos_bull_spike_04",
                   "leos_bull_spike_05"},
                  Salvo(2, "leos_bull_mouth_01")}},
    {.id = "steor_weapon_mouth", .owner = Enemy, .fireRate = 0.4, .speedX = -300, .speedVar = 0.3, .angle = 10,
     .anglePerShot = 10, .rotationSpeed = 800, .charX = 116, .charY = 266, .xyVar = 10,
     .ammoType = {{"steor_bull_mouth_01", "steor_bull_mouth_02"},
                  {"steor_bull_mouth_01", "steor_bull_mouth_02", "steor_bull_mouth_03"},
                  {"steor_bull_mouth_02", "steor_bull_mouth_03"}}},
    {.id = "priomo_weapon_top", .owner = Enemy, .aimToHero = true, .fireRate = 0.3, .speedX = -350, .speedVar = 0.1,
     .angle = 7, .anglePerShot = 6, .rotationSpeed = 1000, .charX = 0, .charY = 90, .startDelay = 1,
     .ammoType = {Salvo(3, "priomo_bull_bomb_01"), Salvo(2, "priomo_bull_bomb_01")}},
    {.id = "priomo_weapon_bottom", .owner = Enemy, .aimToHero = true, .fireRate = 0.2, .speedX = -300, .speedVar = 0.1,
     .angle = 7, .anglePerShot = 6, .charX = 0, .charY = 745, .ammoType = {Salvo(7, "priomo_bull_spike_01")}},
    {.id = "kaylus_weapon", .owner = Enemy, .aimToHero = true, .fireRate = 0.3, .speedX = -350, .speedVar = 0.1,
     .angle = 7, .anglePerShot = 6, .charX = 75, .charY = 230, .startDelay = 1,
     .ammoType = {Salvo(5, "kaylus_bull_spike_01"), Salvo(3, "kaylus_bull_spike_02")}},
    {.id = "kaylus_weapon_sat", .owner = Enemy, .aimToHero = true, .fireRate = 0.2, .speedX = -300, .speedVar = 0.1,
     .angle = 7, .anglePerShot = 6, .rotationSpeed = 1000, .charX = 0, .charY = 745,
     .ammoType = {Salvo(7, "kaylus_bull_bomb_01")}},
};
// clang-format on

}  // namespace korvath

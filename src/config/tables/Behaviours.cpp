#include "config/Config.h"

namespace korvath {

namespace {

using enum TriggerType;

}  // namespace

// clang-format off
// A chain's last record has no trigger: the monster flies it until it dies or leaves the screen.
const Table<BehaviourRow> Config::BEHAVIOURS = {
    {},
    {"cannon_bhv_01", {{.shooting = true, .special = false}}},
    {"cannon_bhv_02", {{.shooting = true, .special = false}}},
    {"gun_bhv_01", {{.shooting = true, .special = false}}},
    {"gun_bhv_02", {{.shooting = true, .special = false}}},
    {"mine_bhv_01", {{.special = false}}},

    {"sayrix_bhv_01", {
        {.animFade = 0.2, .angle = 0, .special = false, .trig = X, .trigParam = 1100},
        {.animFade = 0.1, .angle = 0, .acceleration = 1.4},
    }},
    {"sayrix_bhv_02", {
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .acceleration = 1.1, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .acceleration = 1.2, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .acceleration = 1.3, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .acceleration = 1.4, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .acceleration = 1.5, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .acceleration = 1.5, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .acceleration = 1.6},
    }},
    {"sayrix_bhv_03", {
        {.animFade = 0.2, .angle = 0, .special = false, .trig = X, .trigParam = 800},
        {.animFade = 0.1, .angle = 0, .acceleration = 1.8},
    }},
    {"sayrix_slave_bhv", {{.special = false}}},

    {"shago_bhv_01", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 900},
        {.anim = "agred", .animFade = 0.2, .acceleration = 3},
    }},
    {"shago_bhv_02", {
        {.animFade = 0.2, .toHero = true, .follow = true, .trig = X, .trigParam = 900},
        {.anim = "agred", .animFade = 0.2, .acceleration = 1.5},
    }},
    {"shago_bhv_03", {
        {.animFade = 0.2, .angle = -120, .trig = Time, .trigParam = 0.5},
        {.animFade = 0.2, .angle = 130, .trig = Time, .trigParam = 0.3},
        {.anim = "agred", .animFade = 0.2, .angle = 0, .acceleration = 2},
    }},
    {"shago_bhv_04", {
        {.animFade = 0.2, .angle = 120, .trig = Time, .trigParam = 0.5},
        {.animFade = 0.2, .angle = 130, .trig = Time, .trigParam = 0.3},
        {.anim = "agred", .animFade = 0.2, .angle = 0, .acceleration = 2},
    }},
    {"shago_bhv_05", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 1100},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 7},
        {.anim = "agred", .animFade = 0.2, .speedX = 150, .speedY = 0, .acceleration = 3, .shooting = true},
    }},
    {"shago_bhv_06", {
        {.anim = "special", .animFade = 0.2, .angle = 0, .shooting = true, .trig = X, .trigParam = 1100},
        {.anim = "agred", .animFade = 0.2, .acceleration = 3, .shooting = true},
    }},
    {"shago_bhv_07", {
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 0.7},
        {.animFade = 0.2, .angle = -30, .trig = Time, .trigParam = 0.7},
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 0.7},
        {.animFade = 0.2, .angle = -30, .trig = Time, .trigParam = 0.7},
        {.anim = "agred", .animFade = 0.2, .acceleration = 2, .toHero = true},
    }},
    {"shago_bhv_08", {
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = 30, .trig = Time, .trigParam = 1},
        {.animFade = 0.2, .angle = -30},
    }},
    {"shago_bhv_09", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 800},
        {.anim = "agred", .animFade = 0.2, .angular = 10, .acceleration = 2, .follow = true},
    }},

    {"bufaro_bhv_01", {
        {.animFade = 0.2, .trig = Time, .trigParam = 1.1},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .speedX = -100, .speedY = 0, .acceleration = 3},
    }},
    {"bufaro_bhv_02", {
        {.animFade = 0.2, .angle = -120, .trig = Time, .trigParam = 0.3},
        {.animFade = 0.2, .angular = 360, .shooting = true, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .angle = 0, .acceleration = 2},
    }},
    {"bufaro_bhv_03", {
        {.animFade = 0.2, .angle = 120, .trig = Time, .trigParam = 0.3},
        {.animFade = 0.2, .angular = 360, .shooting = true, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .angle = 0, .acceleration = 2},
    }},
    {"bufaro_bhv_04", {
        {.animFade = 0.2, .acceleration = 2, .trig = Time, .trigParam = 0.5},
        {.anim = "special", .animFade = 0.2, .angle = -90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = -90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "agred", .animFade = 0.2, .angle = 0, .acceleration = 2},
    }},
    {"bufaro_bhv_05", {
        {.animFade = 0.2, .trig = Time, .trigParam = 1.1},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .speedX = -100, .speedY = 0, .acceleration = 3},
    }},

    {"helus_bhv_01", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 1000},
        {.anim = "agred", .animFade = 0.2, .acceleration = 5},
    }},
    {"helus_bhv_02", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 1000},
        {.anim = "agred", .animFade = 0.2, .acceleration = 4, .toHero = true},
    }},
    {"helus_bhv_03", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 1000},
        {.anim = "agred", .animFade = 0.2, .acceleration = 4, .follow = true},
    }},

    {"zall_bhv_01", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 900},
        {.animFade = 0.2, .speedX = 0, .speedY = 0, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .speedX = 200, .speedY = 0, .acceleration = 1.8},
    }},
    {"zall_bhv_02", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 1000},
        {.animFade = 0.2, .speedX = 0, .speedY = 0, .trig = Time, .trigParam = 3},
        {.anim = "agred", .animFade = 0.2, .speedX = 200, .speedY = 0, .acceleration = 2, .toHero = true},
    }},
    {"zall_bhv_03", {
        {.animFade = 0.2, .angle = 0, .trig = X, .trigParam = 950},
        {.animFade = 0.2, .speedX = 0, .speedY = 0, .trig = Time, .trigParam = 5},
        {.anim = "agred", .animFade = 0.2, .speedX = 200, .speedY = 0, .acceleration = 2.5},
    }},

    {"hylocust_bhv_01", {
        {.animFade = 0.2, .trig = Time, .trigParam = 0.9},
        {.anim = "agred", .animFade = 0.2, .speedX = 0, .speedY = 0, .trig = Time, .trigParam = 6},
        {.animFade = 0.2, .speedX = -150, .speedY = 0},
    }},
    {"hylocust_bhv_02", {
        {.animFade = 0.2, .acceleration = 2, .trig = Time, .trigParam = 0.1},
        {.anim = "special", .animFade = 0.2, .angle = -90, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = -90, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .trig = Time, .trigParam = 1.4},
        {.anim = "agred", .animFade = 0.2, .angle = 90, .acceleration = 2},
    }},
    {"hylocust_bhv_03", {
        {.animFade = 0.2, .trig = Time, .trigParam = 0.9},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 6},
        {.animFade = 0.2, .speedX = -150, .speedY = 0, .acceleration = 2},
    }},

    {"legat_bhv_01", {
        {.animFade = 0.2, .trig = Time, .trigParam = 0.9},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 7},
        {.anim = "agred", .animFade = 0.2, .speedX = -200, .speedY = 0, .acceleration = 3},
    }},
    {"legat_bhv_02", {
        {.animFade = 0.2, .trig = Time, .trigParam = 0.5},
        {.anim = "special", .animFade = 0.2, .angle = -90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = -90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = -90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "special", .animFade = 0.2, .angle = 90, .shooting = true, .trig = Time, .trigParam = 1.4},
        {.anim = "agred", .animFade = 0.2, .acceleration = 3, .toHero = true},
    }},
    {"legat_bhv_03", {
        {.animFade = 0.2, .trig = Time, .trigParam = 0.9},
        {.anim = "special", .animFade = 0.2, .speedX = 0, .speedY = 0, .shooting = true, .trig = Time, .trigParam = 7},
        {.anim = "agred", .animFade = 0.2, .speedX = 200, .speedY = 0, .acceleration = 3, .toHero = true},
    }},
};
// clang-format on

}  // namespace korvath

/*
 * Turns lost health into lost heads, and gives the first volley of its weapon one bullet more than
 * the heads lost.
 */
#include "enemies/monsters/MonsterLegat.h"

#include <cmath>

#include "game/weapons/Weapon.h"

namespace korvath {
namespace {

constexpr int HEADS = 5;

std::string headBone(int head, std::string_view part) {
    return "mon_leg_snout_" + std::to_string(head + 1) + "_" + std::string(part);
}

}  // namespace

void MonsterLegat::initializeAbility(const MonsterSpecialRow* row) {
    Monster::initializeAbility(row);
    rearm();
}

void MonsterLegat::onHit(double hitHp) {
    Monster::onHit(hitHp);
    if (isDead) return;

    // With hpMax 100 and hp 55 this is floor(5 * 45 / 100) = 2, so two heads are gone and the
    // volley holds three bullets.
    headsKilled_ = static_cast<int>(std::floor(HEADS * (hpMax - hp) / hpMax));
    for (int head = 0; head < headsKilled_; ++head) {
        for (const std::string_view part : {"neck", "head_top", "head_jaw"}) dropBone(headBone(head, part));
    }
    rearm();
}

void MonsterLegat::rearm() {
    if (!weapon || headsKilled_ >= HEADS) return;
    auto& volley = weapon->ammoType.front();
    // The id is copied out first, because assign overwrites the volley it comes from.
    const auto bulletId = volley.front();
    volley.assign(headsKilled_ + 1, bulletId);

    const platform::Rectangle skull = boneBounds(headBone(headsKilled_, "head_top"), parent());
    weapon->positionOnChar = {skull.center().x - x(), skull.bottom() - y()};
}

}  // namespace korvath

/*
 * Alternates between FLY and SPECIAL on a countdown, and exchanges the weapon in hand for the
 * resting one at each change. Each phase draws its own random length from the boss's config and a
 * new vertical speed.
 */
#include "enemies/bosses/MonsterBossXodus.h"

namespace korvath {
namespace {

constexpr double BODY_FROM = 0.2;
constexpr double BODY_SHARE = 0.6;
constexpr double FLOOR_CLEARANCE = 50;  ///< px

}  // namespace

void MonsterBossXodus::initBoss(const BossRow& row) {
    ArmouredBoss::initBoss(row);
    restingWeapon_ = makeWeapon(row.weapon2);
    // Reaching a bound stops it without drawing a new target.
    vertical.turnsAtBounds = false;
    enterStateFly();
}

void MonsterBossXodus::adjuctInBounds() {
    narrowBody(BODY_FROM, BODY_SHARE);
    vertical.high -= FLOOR_CLEARANCE;
}

std::optional<platform::Rectangle> MonsterBossXodus::weakSpot() const {
    return boneBounds("boss_xodus_sting", parent());
}

void MonsterBossXodus::stateFunc(double time) {
    currentStateTimeLeft_ -= time;
    if (currentStateTimeLeft_ > 0) return;
    // This is the only swap, one for each phase change, which keeps each weapon paired with its
    // phase; initBoss enters FLY without it.
    std::swap(weapon, restingWeapon_);
    bossStateName == FLY ? enterStateSpecial() : enterStateFly();
}

void MonsterBossXodus::enterStateFly() {
    setNewBossState(FLY);
    currentStateTimeLeft_ = drawTime(bossCfg.timeClosedBase, bossCfg.timeClosedVar);
    changeYSpeed();
}

void MonsterBossXodus::enterStateSpecial() {
    setNewBossState(SPECIAL);
    currentStateTimeLeft_ = drawTime(bossCfg.timeOpenBase, bossCfg.timeOpenVar);
    changeYSpeed();
    roar();
}

}  // namespace korvath

/*
 * Adds time to the level's clock at the start and at regular intervals, and during its special
 * changes the level's time multiplier and pass-through flags. Start and end of the special share
 * one helper, so both write the same four values.
 */
#include "game/companions/CompSensurian.h"

#include "app/Vars.h"
#include "config/rows/CompanionSpecialRow.h"
#include "game/GamePlay.h"

namespace korvath {

namespace {

constexpr double GIFT_GESTURE_TIME = 0.5;  ///< s

void bendTime(const SensurianAbility& ability) {
    GamePlay& level = *Vars::game;
    level.timeMultiplier = ability.slowTimeMult;
    level.passObstacles = ability.noObstacles;
    level.passBullets = ability.noBullets;
    level.passMonsters = ability.noMonsters;
}

}  // namespace

void CompSensurian::applyInitialAbilities() {
    const SensurianAbility& ability = specialCfg().sensurian;
    Vars::game->timeGainMultiplierCompanion = ability.timeBonusKillMult;
    if (ability.timeBonusStart > 0) Vars::game->addTime(ability.timeBonusStart);
}

void CompSensurian::updatePassiveAbility(double time) {
    timeBonusRegularTimeLeft_ -= time;
    if (timeBonusRegularTimeLeft_ > 0) return;
    // Added rather than assigned, so that an overshoot shortens the next wait: at -0.02 s and a
    // frequency of 10 s, the next gift is due in 9.98 s.
    timeBonusRegularTimeLeft_ += specialCfg().sensurian.timeBonusRegularFreq;
    gesture(GIFT_GESTURE_TIME, [this] { Vars::game->addTime(specialCfg().sensurian.timeBonusRegular); });
}

void CompSensurian::makeItSpecial() {
    Companion::makeItSpecial();
    bendTime(specialCfg().sensurian);
}

void CompSensurian::specialAbilityOff() {
    Companion::specialAbilityOff();
    bendTime({.slowTimeMult = 1});
}

}  // namespace korvath

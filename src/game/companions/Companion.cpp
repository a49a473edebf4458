/*
 * Runs the update that the companions share: fire if there is something to shoot at, steer to
 * destinationY, let the base class do its part, then run the special if it is on, and the passive
 * ability. The special is a flag with a countdown. A subclass that overrides
 * updateSpecialAbility() has to call this version or specialAbilityOff() at some point, or its
 * special won't end. init() must come before specialCfg() is used, since the pointer behind it is
 * null until then.
 */
#include "game/companions/Companion.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "progression/CharProperties.h"

namespace korvath {

Companion::Companion() {
    setX(Config::COMPANION_X_SHIFT);
}

void Companion::init(const CharProperties& record) {
    specialCfg_ = &Config::getCfg(upgradeIdOf(record), Config::COMPANIONS_SPECIAL_CONFIG);
    CharacterAbstract::init(record);
}

void Companion::updateWeaponLevel() {
    equipWeapon(props().level());
}

void Companion::onUpdate(double time) {
    setFiring(Vars::game->isThereAnythingToShootAt());
    updateDestinationY();
    steerTo(destinationY);
    // The special pose is also shown by gesture(), outside a special, so the test goes by the
    // visual state and not by the flag.
    if (visualStateCurrent != Config::HERO_VISUAL_STATE_SPECIAL) animateFlight(isNear(destinationY));
    CharacterAbstract::onUpdate(time);

    if (isSpecialAbilityActivated_) updateSpecialAbility(time);
    updatePassiveAbility(time);
}

void Companion::updateDestinationY() {
    destinationY = Vars::game->hero->y();
}

void Companion::makeItSpecial() {
    if (isSpecialAbilityActivated_) return;
    isSpecialAbilityActivated_ = true;
    specialAbilityTimeLeft_ = specialCfg().abilityTime;
    playArmature(Config::HERO_VISUAL_STATE_SPECIAL);
    setFiring(false);
}

void Companion::updateSpecialAbility(double time) {
    specialAbilityTimeLeft_ -= time;
    if (specialAbilityTimeLeft_ <= 0) specialAbilityOff();
}

void Companion::specialAbilityOff() {
    isSpecialAbilityActivated_ = false;
    playArmature(Config::HERO_VISUAL_STATE_IDLE);
    setFiring(true);
}

void Companion::gesture(double seconds, std::function<void()> effect) {
    constexpr double FADE = 0.1;
    playArmature(Config::HERO_VISUAL_STATE_SPECIAL, FADE);
    Vars::game->juggler->delayCall(this, seconds, [this, effect = std::move(effect)] {
        effect();
        playArmature(Config::HERO_VISUAL_STATE_IDLE);
    });
}

}  // namespace korvath

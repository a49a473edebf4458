/*
 * Gives the hero's gun its special bullet values and, during the special, puts sights on monsters,
 * at most one per update and maxTargets per special. The sights run on the juggler by themselves;
 * the end of the special resets only their count.
 */
#include "game/companions/CompGamma9.h"

#include "app/Vars.h"
#include "config/rows/CompanionSpecialRow.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/gadgets/GammaTarget.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"
#include "progression/CharProperties.h"

namespace korvath {

void CompGamma9::applyWeaponSpecialAbilities() {
    const auto& gun = Vars::game->hero->weapon;
    if (!gun) return;
    const Gamma9Ability& ability = specialCfg().gamma9;
    // Builds on the gun's present value, so a second call on the same gun would compound it,
    // whereas the two chances are simply overwritten.
    gun->powerBulletMultiplier *= ability.powerBulletMultiplier;
    gun->powerBulletChance = ability.powerBulletChance;
    gun->piercingBulletChance = ability.piercingBulletChance;
}

void CompGamma9::updateSpecialAbility(double time) {
    if (currentTargetsSet_ < specialCfg().gamma9.maxTargets) setSight();
    Companion::updateSpecialAbility(time);
}

void CompGamma9::setSight() {
    GamePlay& level = *Vars::game;
    // A sight sets an ordinary monster's hpMax to 1 when it is created, so canMark() passes that
    // monster over at the next search.
    const auto victim = firstLive(level.activeMonsters(), GammaTarget::canMark);
    if (!victim) return;
    level.juggler->add(level.bulletsPlane->emplaceChild<GammaTarget>(victim, props().level()));
    ++currentTargetsSet_;
}

void CompGamma9::specialAbilityOff() {
    Companion::specialAbilityOff();
    currentTargetsSet_ = 0;
}

}  // namespace korvath

/*
 * Hands its settings to the hero's gun and the level, steers for the closest bonus if there is
 * one, and throws a chain of lightning bolts as its special. Each bolt strikes a live monster that
 * this chain hasn't struck yet. The list of targets serves both to rule out repeats and to find
 * where the next bolt starts. The chain ends when bolts or monsters run out, not by the base
 * class's countdown.
 */
#include "game/companions/CompNero.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/actors/Bonus.h"
#include "game/gadgets/LightningBoltNero.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"
#include "sound/SoundManager.h"

namespace korvath {

namespace {

constexpr double BOLTS_PAUSE_MAX = 0.2;    ///< s
constexpr double STRIKE_BURST_TIME = 0.1;  ///< s

}  // namespace

void CompNero::applyWeaponSpecialAbilities() {
    if (const auto& gun = Vars::game->hero->weapon) gun->slowingMultiplier = specialCfg().nero.slowingBullets;
}

void CompNero::applyInitialAbilities() {
    Vars::game->showObstacles = specialCfg().nero.showObstacle;
    Vars::game->catchBonuses = specialCfg().nero.catchBonuses;
}

void CompNero::updateDestinationY() {
    Companion::updateDestinationY();
    if (const Bonus* bonus = Vars::game->bonuses.closestBonus()) destinationY = bonus->y() - rect.height / 2;
}

void CompNero::makeItSpecial() {
    Companion::makeItSpecial();
    boltsLeft_ = specialCfg().nero.chainMonsters;
    boltsPause_ = 0;
    targets_.clear();
}

void CompNero::updateSpecialAbility(double time) {
    boltsPause_ -= time;
    if (boltsPause_ > 0) return;
    boltsPause_ = BOLTS_PAUSE_MAX;

    const auto victim = firstLive(std::views::reverse(Vars::game->activeMonsters()),
                                  [this](const Monster& monster) { return !hasStruck(monster); });
    if (victim) strike(victim);
    // With chainMonsters at 3, the third strike brings boltsLeft_ to 0 and ends the special in the
    // same update. Without a victim it ends at once, whatever is left.
    if (!victim || --boltsLeft_ <= 0) specialAbilityOff();
}

bool CompNero::hasStruck(const Monster& monster) const {
    // A target that no longer exists locks to null and so matches no monster, not even a new one
    // at the same address.
    return std::ranges::any_of(targets_, [&](const auto& target) { return target.lock().get() == &monster; });
}

void CompNero::strike(const std::shared_ptr<Monster>& victim) {
    std::shared_ptr<AbstractInteractive> origin = targets_.empty() ? nullptr : lockAlive(targets_.back());
    // The first bolt, and one whose previous victim is no longer alive, starts at the companion
    // itself.
    if (!origin) origin = sharedAs<AbstractInteractive>();
    // Must follow the choice of origin; otherwise back() would be this victim and the bolt would
    // start where it ends.
    targets_.push_back(victim);

    GamePlay& level = *Vars::game;
    level.juggler->add(level.bulletsPlane->emplaceChild<LightningBoltNero>(origin, victim));
    level.addBurst("par_nero_lightning_hit", {}, victim->centerPT(), STRIKE_BURST_TIME);
    Vars::soundManager->playFxSound("sfx_heroes_nero_shot");
    victim->onHit(specialCfg().nero.lightningPower);
}

}  // namespace korvath

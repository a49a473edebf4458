/*
 * Gives the hero a shield if the config says so and recharges it after a delay that runs only
 * while it isn't charged. During the special, each update throws at most one net, at a monster
 * that none of the nets holds, then updates the nets and drops the released ones, which makes room
 * for new ones. The end of the special releases those still out.
 */
#include "game/companions/CompSutura.h"

#include "app/Vars.h"
#include "config/rows/CompanionSpecialRow.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/gadgets/HeroShield.h"
#include "game/gadgets/SuturaNet.h"
#include "game/heroes/Hero.h"

namespace korvath {

namespace {

constexpr double RECHARGE_GESTURE_TIME = 0.3;  ///< s

}  // namespace

void CompSutura::applyInitialAbilities() {
    const SuturaAbility& ability = specialCfg().sutura;
    rechargeTimer_ = ability.shieldTimeOut;
    if (ability.giveShield) Vars::game->hero->setShield(std::make_shared<HeroShield>(ability));
}

void CompSutura::updatePassiveAbility(double time) {
    const auto& shield = Vars::game->hero->shield();
    if (!shield || shield->isCharged()) return;
    rechargeTimer_ -= time;
    if (rechargeTimer_ > 0) return;
    // Reset before the gesture, as the shield is activated only when that ends; otherwise each
    // update until then would start another gesture.
    rechargeTimer_ = specialCfg().sutura.shieldTimeOut;
    gesture(RECHARGE_GESTURE_TIME, [] { Vars::game->hero->shield()->activate(); });
}

void CompSutura::updateSpecialAbility(double time) {
    if (nets_.length() < specialCfg().sutura.nets) throwNet();
    forEachBackwards(nets_, [time](SuturaNet& net) { net.onUpdate(time); });
    std::erase_if(nets_, [](const auto& net) { return net->isReleased(); });
    Companion::updateSpecialAbility(time);
}

void CompSutura::throwNet() {
    const auto victim = firstLive(Vars::game->activeMonsters(), [this](const Monster& monster) {
        return std::ranges::none_of(nets_, [&](const auto& net) { return net->holds(monster); });
    });
    if (!victim) return;
    // A monster with an hpMax of 500 at 10 percent gives 50 hit points per second.
    const double damagePerSec = victim->hpMax * specialCfg().sutura.netDamagePercentPerSec / 100;
    nets_.push_back(Vars::game->bulletsPlane->emplaceChild<SuturaNet>(victim, damagePerSec));
}

void CompSutura::specialAbilityOff() {
    Companion::specialAbilityOff();
    forEachBackwards(nets_, [](SuturaNet& net) { net.release(); });
    nets_.clear();
}

}  // namespace korvath

/*
 * Runs two timers: one adds bombs to the gun, the other lets the companion dash at a monster near
 * the hero, strike it and return. A delay of zero or less in the config switches the ability in
 * question off. The special ignores the base class's time limit: it sets the ammunition to
 * maxBombs and ends once that is used up. A dash goes from dashAt() to execute() through a tween's
 * callback and holds its victim weakly, as the monster may be gone by then.
 */
#include "game/companions/CompCid.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"

namespace korvath {

using platform::Ease;

namespace {

constexpr double DASH_TIME = 0.3;     ///< s
constexpr double RETURN_TIME = 0.15;  ///< s
constexpr double STRIKING_DISTANCE = 60;
constexpr double EXECUTION_DAMAGE = 100'000;
constexpr double KILL_BURST_TIME = 0.2;  ///< s

}  // namespace

void CompCid::init(const CharProperties& record) {
    Companion::init(record);
    bombTimer_ = specialCfg().cid.regularBombDelay;
    killTimer_ = specialCfg().cid.monsterKillDelay;
}

void CompCid::makeItSpecial() {
    Companion::makeItSpecial();
    // Replaces the bombs gained so far rather than adding to them. It also runs when the base call
    // returns early, so a call during the special refills the gun.
    weapon->ammoQty = specialCfg().cid.maxBombs;
}

void CompCid::updateSpecialAbility(double /*time*/) {
    if (weapon->ammoQty <= 0) specialAbilityOff();
}

void CompCid::updatePassiveAbility(double time) {
    if (specialCfg().cid.regularBombDelay > 0) gainBombs(time);
    if (specialCfg().cid.monsterKillDelay > 0) defendHero(time);
}

void CompCid::gainBombs(double time) {
    bombTimer_ -= time;
    if (bombTimer_ > 0) return;
    bombTimer_ = specialCfg().cid.regularBombDelay;
    ++weapon->ammoQty;
}

void CompCid::defendHero(double time) {
    killTimer_ -= time;
    if (killTimer_ > 0) return;
    const auto victim = firstLive(std::views::reverse(Vars::game->activeMonsters()),
                                  [this](const Monster& monster) { return isWithinReach(monster); });
    // The timer stays run down when nobody is in reach, so the search is repeated at each update
    // and the dash starts as soon as a monster qualifies.
    if (!victim) return;
    killTimer_ = specialCfg().cid.monsterKillDelay;
    dashAt(victim);
}

bool CompCid::isWithinReach(const Monster& monster) const {
    // Behind the hero there is no limit.
    const platform::Point way = monster.centerPT() - Vars::game->hero->centerPT();
    const double reach = specialCfg().cid.monsterKillDistance;
    // With a reach of 200, a monster 500 behind the hero and 150 above it qualifies (-500 < 200,
    // 150 < 200), but one 250 ahead doesn't.
    return way.x < reach && std::abs(way.y) < reach;
}

void CompCid::dashAt(const std::shared_ptr<Monster>& victim) {
    playArmature(Config::HERO_VISUAL_STATE_SPECIAL);
    Vars::game->juggler->removeTweens(this);
    Vars::game->juggler->tween(this, DASH_TIME, Ease::InOut)
        .moveTo(victim->x() - STRIKING_DISTANCE, victim->y())
        .onComplete(this, [this, killTarget = std::weak_ptr(victim)] { execute(killTarget); });
}

void CompCid::execute(const std::weak_ptr<Monster>& killTarget) {
    playArmature(Config::HERO_VISUAL_STATE_IDLE);
    // Starts before the victim is looked up, so the companion also returns when the monster died
    // during the dash.
    Vars::game->juggler->tween(this, RETURN_TIME, Ease::InOut).x(Config::COMPANION_X_SHIFT);

    const auto victim = lockAlive(killTarget);
    if (!victim) return;
    Vars::game->addBurst("par_phagien_kill", "mc_particle_tex_phagien_hit", victim->centerPT(), KILL_BURST_TIME);
    victim->onHit(EXECUTION_DAMAGE);
}

}  // namespace korvath

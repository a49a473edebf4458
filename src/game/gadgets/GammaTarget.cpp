#include "game/gadgets/GammaTarget.h"

#include "app/Vars.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/GamePlay.h"
#include "game/actors/Effects.h"
#include "reel/display/Library.h"

namespace korvath {

namespace {

constexpr double SIZE = 1.2;                   ///< times the width of the victim's hit box
constexpr double LOCK_ON_TIME = 0.6;           ///< s
constexpr double VANISH_TIME = 0.4;            ///< s
constexpr double SPIN = std::numbers::pi / 2;  ///< rad/s

}  // namespace

GammaTarget::GammaTarget(const std::shared_ptr<Monster>& victim, int gammaLevel)
    : target_(victim), targetHpInit_(victim->hp), targetHits_(1 + gammaLevel / 2) {
    if (auto* boss = dynamic_cast<MonsterBoss*>(victim.get())) {
        boss->bossGammaDamageMultiplier = 1 + gammaLevel;
    } else {
        victim->hp = victim->hpMax = 1;
    }

    const auto sight = addChild(Vars::library->createDisplayObject("gadget_gamma_sight"));
    sight->alignPivot();
    sight->setWidth(SIZE * victim->rect.width);
    sight->setHeight(SIZE * victim->rect.width);
    setPosition(victim->centerPT());
    springIn(*this, {.scale = 5, .seconds = LOCK_ON_TIME});
}

bool GammaTarget::canMark(const Monster& monster) {
    const auto* boss = dynamic_cast<const MonsterBoss*>(&monster);
    return boss ? boss->bossGammaDamageMultiplier <= 1 : monster.hpMax != 1;
}

void GammaTarget::advanceTime(double time) {
    const auto victim = lockAlive(target_);
    if (!victim) return vanish();

    // Only a counted hit lowers the mark, so a boss that heals has to lose the healed hit points again before the
    // next hit counts. A sight holds still in the step that counts a hit.
    if (auto* boss = dynamic_cast<MonsterBoss*>(victim.get()); boss && boss->hp < targetHpInit_) {
        targetHpInit_ = boss->hp;
        return countHit(*boss);
    }
    setPosition(victim->centerPT());
    setRotation(rotation() + SPIN * time);
}

void GammaTarget::countHit(MonsterBoss& boss) {
    if (--targetHits_ > 0) return;
    boss.bossGammaDamageMultiplier = 1;
    vanish();
}

void GammaTarget::vanish() {
    Vars::game->juggler->remove(this);
    fadeAndDispose(*this, VANISH_TIME);
}

}  // namespace korvath

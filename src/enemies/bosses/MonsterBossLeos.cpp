#include "enemies/bosses/MonsterBossLeos.h"

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "game/weapons/Weapon.h"

namespace korvath {
namespace {

constexpr double BODY_SHARE = 0.5;
constexpr double BODY_LIFT = 59;       ///< px
constexpr double EXTRA_DEPTH = 70;     ///< px that it may sink below other bosses
constexpr double AWAKE_HEADROOM = 40;  ///< px more, once it has opened up

}  // namespace

void MonsterBossLeos::initBoss(const BossRow& row) {
    MonsterBoss::initBoss(row);
    defaultRectangleDeflationRate = BODY_SHARE;
    changeYSpeed();
}

void MonsterBossLeos::adjuctInBounds() {
    inBounds.y -= BODY_LIFT;
    vertical.high += EXTRA_DEPTH;
}

void MonsterBossLeos::stateFunc(double /*time*/) {
    const double scrolled = -Vars::game->scenery.bgPlaneFront->x();
    if (isVulnerable() || scrolled <= bossCfg.invulnerabilityPixelDistance) return;

    setNewBossState(SPECIAL);
    vertical.low += AWAKE_HEADROOM;
    weapon = makeWeapon(bossCfg.weapon2);
    roar();
}

}  // namespace korvath

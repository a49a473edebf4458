/*
 * Tests a bullet against the weak spot first, then against the body.
 */
#include "enemies/bosses/ArmouredBoss.h"

#include "game/weapons/Bullet.h"

namespace korvath {

bool ArmouredBoss::checkHit(const Bullet& bullet) {
    return checkDamageHit(bullet) || MonsterBoss::checkHit(bullet);
}

bool ArmouredBoss::checkDamageHit(const Bullet& bullet) {
    const auto spot = weakSpot();
    // Written anew for each bullet, so a closed or missed spot clears the earlier result.
    isLastHitDamaging_ = spot && spot->touches(bullet.rect);
    return isLastHitDamaging_;
}

}  // namespace korvath

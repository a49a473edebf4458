#include "enemies/bosses/ArmouredBoss.h"

#include "game/weapons/Bullet.h"

namespace korvath {

bool ArmouredBoss::checkHit(const Bullet& bullet) {
    const auto spot = weakSpot();
    isLastHitDamaging_ = spot && spot->touches(bullet.rect);
    return isLastHitDamaging_ || MonsterBoss::checkHit(bullet);
}

}  // namespace korvath

/*
 * Flies the bullets of both sides and settles their hits, in a separate pass for each side. The
 * hero's bullets are tested against the level's active monsters and then its destructible
 * obstacles, the enemy's against the hero alone. Contact damages the target first, then spend
 * shows the hit particle and removes the bullet if that killed it. Bullets flagged isSplash go to
 * blast instead, which can wound many monsters at once.
 */
#include "game/level/BulletField.h"

#include "app/Vars.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "game/gadgets/HeroShield.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Bullet.h"
#include "sound/SoundManager.h"

namespace korvath {

namespace {

void wound(Monster& monster, const Bullet& bullet) {
    monster.onHit(bullet.hp);
    bullet.applyEffectToMonster(monster);
}

}  // namespace

void BulletField::add(std::shared_ptr<Bullet> bullet) {
    listOf(*bullet).push_back(bullet);
    level_.addParticle(bullet->tailPs);
    level_.bulletsPlane->addChild(std::move(bullet));
}

void BulletField::remove(Bullet& bullet) {
    discard(listOf(bullet), bullet);
}

SharedList<Bullet>& BulletField::listOf(const Bullet& bullet) {
    // The flag must not change while a bullet is listed, or remove would search the wrong list.
    return bullet.isItMyBullet ? bulletsList_ : bulletsEnemyList_;
}

void BulletField::updateHeroBullets(double time) {
    forEachBackwards(bulletsList_, [&](Bullet& bullet) {
        bullet.onUpdate(time);
        // blast only marks its bullet dead, so that bullet is removed here, on the next pass.
        if (bullet.isDead || !bullet.isOnScreen()) {
            remove(bullet);
        } else if (bullet.isSplash) {
            blast(bullet);
        } else {
            strikeMonsters(bullet);
            strikeObstacles(bullet);
        }
    });
}

void BulletField::updateEnemyBullets(double time) {
    forEachBackwards(bulletsEnemyList_, [&](Bullet& bullet) {
        bullet.onUpdate(time);
        if (bullet.isOnScreen()) {
            strikeHero(bullet);
        } else {
            remove(bullet);
        }
    });
}

bool BulletField::reaches(Bullet& bullet, Monster& monster) const {
    // The monsters are not sorted anew between bullets, so the active list may still hold one
    // disposed during this pass.
    if (monster.isDisposed()) return false;
    // A boss notes in its test whether the bullet is on a weak spot, so the hit must follow at once.
    return &monster == level_.boss.get() ? !level_.isGameEnded && level_.boss->checkHit(bullet)
                                         : bullet.touches(monster);
}

void BulletField::blast(Bullet& bullet) {
    level_.addParticle(bullet.getHitParticle());
    bullet.isDead = true;
    for (const auto& monster : std::views::reverse(level_.activeMonsters())) {
        if (reaches(bullet, *monster)) wound(*monster, bullet);
    }
}

void BulletField::strikeMonsters(Bullet& bullet) {
    for (const auto& monster : std::views::reverse(level_.activeMonsters())) {
        if (!reaches(bullet, *monster)) continue;
        // The first monster reached turns the bullet and is not wounded here.
        if (bullet.splashRadius > 0) return bullet.mutateToSplashDamage();
        wound(*monster, bullet);
        spend(bullet);
        // A bullet that outlives spend goes on down the list and may wound more monsters in the
        // same pass.
        if (bullet.isDead) return;
    }
}

void BulletField::strikeObstacles(Bullet& bullet) {
    for (const auto& obstacle : std::views::reverse(level_.obstaclesDestruct())) {
        if (bullet.isDead) return;
        if (obstacle->isDisposed() || !bullet.touches(*obstacle)) continue;
        obstacle->onHit(bullet.hp);
        if (obstacle->isDead) level_.removeObstacle(*obstacle);
        spend(bullet);
    }
}

void BulletField::strikeHero(Bullet& bullet) {
    Hero& hero = *level_.hero;
    if (level_.passBullets || level_.isGameEnded || !bullet.touches(hero)) return;
    // When the shield answers true, both the damage and spend are skipped, so the bullet's fate is
    // left to the shield.
    if (hero.isShieldActive() && hero.shield()->onCollision(bullet)) return;

    hero.onHit(bullet.hp);
    spend(bullet);
    Vars::soundManager->playFxSoundHeroDamagedBullet(hero);
}

void BulletField::spend(Bullet& bullet) {
    level_.addParticle(bullet.getHitParticle());
    bullet.onHit(Bullet::ALL_HP);
    if (bullet.isDead) remove(bullet);
}

void BulletField::clear() {
    bulletsList_.clear();
    bulletsEnemyList_.clear();
}

}  // namespace korvath

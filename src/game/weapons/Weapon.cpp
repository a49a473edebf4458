/*
 * Fires salvos on a timer and builds each bullet from the weapon's row and its upgrade fields. The
 * timer counts up to 0, where a shot is due, and each timed shot sets it back by one pause. A shot
 * picks the next salvo, then gives each of its bullets a muzzle position, a spread velocity and a
 * turn towards the target before handing it to the level. Ammunition is counted in bullets, not in
 * salvos.
 */
#include "game/weapons/Weapon.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Bullet.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::Point;
using vq::VQMath;

Weapon::Weapon(const AbstractInteractive& owner, std::string_view configID)
    : Weapon(owner, Config::getCfg(configID, Config::WEAPONS)) {}

// The timer starts below zero, so a start delay of 2 keeps the weapon unready for its first 2
// seconds of updates.
Weapon::Weapon(const AbstractInteractive& owner, const WeaponRow& row)
    : ammoType(row.ammoType),
      ammoQty(row.qty),
      bulletSpeed(row.speedX, row.speedY),
      positionOnChar(row.charX, row.charY),
      minShootX(row.owner == WeaponOwner::Enemy ? row.minShootX : 0),
      owner_(owner),
      row_(row),
      fireRate_(row.fireRate),
      timer_(-row.startDelay) {}

void Weapon::onUpdate(double time) {
    timer_ += time;
    if (!isFiring_ || ammoQty <= 0) {
        // An idle weapon still finishes its pause but saves up no time beyond it; otherwise it
        // would release a burst when switched on again.
        timer_ = std::min(timer_, 0.0);
        return;
    }
    // Shots that fall due in one frame are spaced as if they had been fired on time.
    for (double headStart = 0; timer_ >= 0; headStart += pause()) {
        shot(headStart);
        timer_ -= pause();
    }
}

void Weapon::setFiring(bool firing) {
    // Repeating the call while firing adds no shots, and switching off leaves the timer alone, so
    // quick toggling cannot beat the fire rate.
    if (firing && !isFiring_ && isReadyToShoot()) {
        shot(0);
        timer_ -= pause();
    }
    isFiring_ = firing;
}

// On a weapon that is already firing this adds no shot and just switches it off.
void Weapon::fireOnce() {
    setFiring(true);
    setFiring(false);
}

void Weapon::shot(double advanceTime) {
    playShotSound();
    // Needs at least one salvo. With three of them the shots use 0, 1, 2 and then 0 again.
    const Salvo& salvo = ammoType[shotsFired_ % ammoType.size()];
    ++shotsFired_;
    // Tested after counting this shot, so a powerShotNumber of 3 powers the third, sixth and
    // ninth.
    const bool isPoweredShot = powerShotNumber > 0 && shotsFired_ % powerShotNumber == 0;

    const int size = static_cast<int>(salvo.size());
    for (int i = size - 1; i >= 0; --i) {
        auto bullet = loadBullet(salvo[i], isPoweredShot);
        bullet->setPosition(drawMuzzle());
        // The aim is taken from the bullet's own scattered position, so the position must be set
        // first.
        bullet->speed = drawVelocity(i, size).rotate(aimAngle(bullet->position()));
        bullet->onUpdate(advanceTime);
        Vars::game->addBullet(std::move(bullet));
    }
    // Firing 3 bullets with 1 left gives -2, which blocks firing until more than 2 are added.
    ammoQty -= size;
}

void Weapon::playShotSound() const {
    if (isHeroBullets()) {
        Vars::soundManager->playFxSoundHeroShot(owner_);
    } else {
        Vars::soundManager->playFxSoundMonsterShot(owner_);
    }
}

std::shared_ptr<Bullet> Weapon::loadBullet(std::string_view bulletId, bool isPoweredShot) const {
    auto bullet = std::make_shared<Bullet>(Config::getCfg(bulletId, Config::BULLETS));
    bullet->isItMyBullet = isHeroBullets();
    bullet->speedRotation = VQMath::toRadians(row_.rotationSpeed);
    bullet->speedAngular = VQMath::toRadians(row_.speedAngular);
    bullet->slowingMultiplier = slowingMultiplier;

    bullet->hp *= ammoHpMultiplier;
    if (VQMath::randomProb(piercingBulletChance)) bullet->setPiercing();
    // A shot that is both due for power and lucky is still powered only once.
    if (isPoweredShot || VQMath::randomProb(powerBulletChance)) bullet->setPowered(powerBulletMultiplier);

    // Factors leave a radius of 0 at 0, so these upgrades never turn a plain bullet into a bomb.
    bullet->splashRadius *= bombExplosionRadiusMult;
    if (VQMath::randomProb(bombExplosionBonusChance)) bullet->splashRadius *= bombExplosionRadiusBonusMult;
    return bullet;
}

Point Weapon::drawMuzzle() const {
    // Scaling by the owner moves the muzzle with its picture, also to the other side when a scale
    // is negative.
    const Point muzzle{positionOnChar.x() * owner_.scaleX(), positionOnChar.y() * owner_.scaleY()};
    return owner_.position() + muzzle + Point{VQMath::randomSpread(row_.xyVar), VQMath::randomSpread(row_.xyVar)};
}

vq::Vec2 Weapon::drawVelocity(int indexInSalvo, int salvoSize) const {
    double degrees = VQMath::randomSpread(row_.angle);
    if (row_.rndAngle) {
        degrees += VQMath::randomSpread(row_.anglePerShot);
    } else if (salvoSize > 1) {
        // Fans the salvo out evenly: 3 bullets at 10 degrees get -10, 0 and 10. A single bullet is
        // left out because its index range would have no width.
        degrees += VQMath::remap(indexInSalvo, 0, salvoSize - 1, -row_.anglePerShot, row_.anglePerShot);
    }
    return bulletSpeed.scale(1 + VQMath::randomSpread(row_.speedVar)).rotate(VQMath::toRadians(degrees));
}

double Weapon::aimAngle(Point from) const {
    const GamePlay& level = *Vars::game;
    // Enemy guns point left, so their turn is the angle of the way back from the hero.
    if (!isHeroBullets()) return aimToHero() ? (from - level.hero->position()).angle() : 0;

    const auto& targets = level.activeMonsters();
    if (!row_.aimToMonster || targets.empty()) return 0;
    // Drawn anew for each bullet, so one salvo may spread over several monsters.
    return (targets[VQMath::randomInt(0, targets.length())]->centerPT() - from).angle();
}

}  // namespace korvath

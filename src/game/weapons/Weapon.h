#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/rows/WeaponRow.h"
#include "platform/geom/Point.h"
#include "vq/geom/Vec2.h"

namespace korvath {

class AbstractInteractive;
class Bullet;

/// A gun of the weapon table. While switched on it fires salvos at its rate and hands the bullets to the level.
///
/// It belongs to its owner and must not outlive it; bullets already fired live on. The public fields are what
/// upgrades, companions and bosses change from outside.
class Weapon {
public:
    explicit Weapon(const AbstractInteractive& owner, std::string_view configID = "default");
    /// `row` must outlive the weapon.
    Weapon(const AbstractInteractive& owner, const WeaponRow& row);

    /// Runs the timer and fires every shot that falls due.
    void onUpdate(double time);
    /// Fires one salvo, whose bullets start as if they had already flown for `advanceTime` seconds.
    void shot(double advanceTime);

    double fireRate() const { return fireRate_; }
    void setFireRate(double shotsPerSecond) { fireRate_ = shotsPerSecond; }

    bool isFiring() const { return isFiring_; }
    /// Switching a ready weapon on fires at once.
    void setFiring(bool firing);
    /// Pulls the trigger and lets go: one salvo if the weapon is ready.
    void fireOnce();
    bool isReadyToShoot() const { return timer_ >= 0 && ammoQty > 0; }
    bool aimToHero() const { return row_.aimToHero; }

    std::vector<Salvo> ammoType;  ///< fired in turn
    int ammoQty;                  ///< bullets left; a salvo larger than that leaves a debt
    vq::Vec2 bulletSpeed;         ///< px/s, before spread and aim
    vq::Vec2 positionOnChar;      ///< the muzzle, in the owner's unscaled pixels
    double minShootX;             ///< a monster gives its weapon up once it has fired at or left of this

    double ammoHpMultiplier = 1;
    double slowingMultiplier = 1;
    double piercingBulletChance = 0;
    double powerBulletChance = 0;
    double powerBulletMultiplier = 1;
    int powerShotNumber = -1;  ///< above 0, every n-th shot is powered
    double bombExplosionRadiusMult = 1;
    double bombExplosionBonusChance = 0;
    double bombExplosionRadiusBonusMult = 1;

private:
    double pause() const { return 1 / fireRate_; }
    bool isHeroBullets() const { return row_.owner == WeaponOwner::Hero; }
    void playShotSound() const;
    std::shared_ptr<Bullet> loadBullet(std::string_view bulletId, bool isPoweredShot) const;
    platform::Point drawMuzzle() const;
    vq::Vec2 drawVelocity(int indexInSalvo, int salvoSize) const;
    double aimAngle(platform::Point from) const;

    const AbstractInteractive& owner_;
    const WeaponRow& row_;
    double fireRate_;
    double timer_;  ///< s; ready at 0
    bool isFiring_ = false;
    int shotsFired_ = 0;
};

}  // namespace korvath

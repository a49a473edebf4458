#include "enemies/monsters/MonsterGun.h"

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"

namespace korvath {

void MonsterGun::onActivation() {
    Emplacement::onActivation();
    if (weapon) {
        weaponInitLen_ = weapon->positionOnChar.length();
        weaponInitSpeed_ = weapon->bulletSpeed.length();
        isAiming_ = weapon->aimToHero();
    }
    updateAim(initialRotation);
}

void MonsterGun::onUpdate(double time) {
    Emplacement::onUpdate(time);
    if (isAiming_) updateAim((Vars::game->hero->position() - position()).angle());
}

void MonsterGun::updateAim(double angle) {
    setRotation(angle);
    if (!weapon) return;
    weapon->positionOnChar = vq::Vec2(weaponInitLen_, 0).rotate(angle);
    // An aiming weapon steers its own bullets. The others scroll too, so that they seem to leave along the barrel.
    if (!isAiming_) {
        weapon->bulletSpeed = vq::Vec2(weaponInitSpeed_, 0).rotate(angle).subXY(Vars::game->bgSpeedFront, 0);
    }
}

}  // namespace korvath

#pragma once

#include <string_view>
#include <vector>

namespace korvath {

/// Whose bullets a gun fires.
enum class WeaponOwner { Hero, Enemy };

/// The bullet ids of one shot, in the order of its fan.
using Salvo = std::vector<std::string_view>;

/// One gun. Angles are degrees, clockwise on screen.
struct WeaponRow {
    std::string_view id = "default";
    WeaponOwner owner = WeaponOwner::Hero;
    bool aimToHero = false;     ///< enemy guns only
    bool aimToMonster = false;  ///< player guns only; each bullet picks a monster
    int qty = 999'999'999;      ///< bullets when the gun is built
    double fireRate = 5;        ///< shots a second
    double speedX = 500;        ///< px/s
    double speedY = 0;
    double speedVar = 0;       ///< share by which a bullet's speed varies either way
    double angle = 0;          ///< random spread either way
    double anglePerShot = 0;   ///< half the salvo's fan
    bool rndAngle = false;     ///< bullets take random places in the fan
    double speedAngular = 0;   ///< the path's curve, a second
    double rotationSpeed = 0;  ///< the picture's spin, a second
    double charX = 150;        ///< the muzzle on the unscaled owner, px
    double charY = 50;
    double xyVar = 0;        ///< px by which a bullet's start varies either way
    double startDelay = 0;   ///< s before the first shot
    double minShootX = 400;  ///< a monster that shoots at or left of this x never shoots again
    std::vector<Salvo> ammoType = {Salvo{"default"}};  ///< fired in turn
};

}  // namespace korvath

#pragma once

#include "enemies/monsters/Emplacement.h"

namespace korvath {

/// A turret. With an aiming weapon it turns after the hero; otherwise it fires the way it was placed.
class MonsterGun final : public Emplacement {
public:
    void onActivation() override;
    void onUpdate(double time) override;

private:
    /// Turns the barrel, and the muzzle with it, to `angle` radians.
    void updateAim(double angle);

    bool isAiming_ = false;
    double weaponInitLen_ = 10;     ///< px from the pivot to the muzzle
    double weaponInitSpeed_ = 100;  ///< px/s of its bullets
};

}  // namespace korvath

/*
 * Flips a cannon that was placed more than a quarter turn from upright, along with its weapon.
 */
#include "enemies/monsters/MonsterCannon.h"

#include <cmath>
#include <numbers>

#include "game/weapons/Weapon.h"

namespace korvath {

void MonsterCannon::onActivation() {
    Emplacement::onActivation();
    if (std::abs(initialRotation) <= std::numbers::pi / 2) return;

    setRotation(std::numbers::pi);
    updateInBounds();
    if (!weapon) return;
    // Only y is mirrored: a bullet speed of (30, -200) becomes (30, 200).
    weapon->bulletSpeed.mulXYSelf(1, -1);
    weapon->positionOnChar.mulXYSelf(1, -1);
}

}  // namespace korvath

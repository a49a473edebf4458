#pragma once

#include "enemies/monsters/StaticMonster.h"

namespace korvath {

/// An armed monster that is rooted to the spot, and whose origin is the point that it turns about.
class Emplacement : public StaticMonster {
protected:
    Emplacement() {
        isMoveable = false;
        deathAnimationFadeTime = 0.15;
    }

    /// Over the picture: the usual place, beside the origin, is the pivot in the middle of the gun.
    platform::Point healthBarPlace() const override { return topCenter(); }
};

}  // namespace korvath

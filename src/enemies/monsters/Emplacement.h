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

    platform::Point healthBarPlace() const override { return topCenter(); }
};

}  // namespace korvath

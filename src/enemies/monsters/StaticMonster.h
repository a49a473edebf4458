#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// A monster that has no speed of its own, and so scrolls by with the level's front plane.
class StaticMonster : public Monster {
public:
    void onActivation() override;
};

}  // namespace korvath

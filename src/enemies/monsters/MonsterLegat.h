#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// Has five heads and loses one for each fifth of its health. Every head lost adds a bullet to its volley.
class MonsterLegat final : public Monster {
public:
    void initializeAbility(const MonsterSpecialRow* row) override;
    void onHit(double hitHp) override;

private:
    /// Moves the muzzle to the first head that is left and fills the volley.
    void rearm();

    int headsKilled_ = 0;
};

}  // namespace korvath

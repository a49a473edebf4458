#pragma once

#include "config/rows/MonsterSpecialRow.h"
#include "enemies/Monster.h"

namespace korvath {

/// Grows larvae in its cocoons and lets them loose as a brood of new monsters, a few times over.
///
/// Each flinch holds the growth up, and a badly hurt Zall breeds no more.
class MonsterZall final : public Monster {
public:
    void initializeAbility(const MonsterSpecialRow* row) override;
    void updateAbility(double time) override;

private:
    void showGrowth(double ripeness);
    void startRelease();
    void releaseBrood();

    MonsterSpecialRow breeding_;       ///< `birthCount` counts down
    double currentBirthTimeLeft_ = 0;  ///< s until the brood is ripe
    /// Set through a labour. A hit in labour swaps its pose for a flinch, and the brood's clock stays run down
    /// until the brood is out, so the pose alone would let a second labour, and a second brood, begin.
    bool isReleasing_ = false;
};

}  // namespace korvath

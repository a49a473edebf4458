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
    bool isReleasing_ = false;
};

}  // namespace korvath

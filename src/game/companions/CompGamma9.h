#pragma once

#include "game/companions/Companion.h"

namespace korvath {

/// The marksman: it gives the hero's bullets a chance to pierce or to hit harder, and its special sets sights on
/// monsters.
class CompGamma9 final : public Companion {
public:
    void applyWeaponSpecialAbilities() override;

private:
    void updateSpecialAbility(double time) override;
    void specialAbilityOff() override;

    void setSight();

    int currentTargetsSet_ = 0;
};

}  // namespace korvath

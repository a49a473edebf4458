#pragma once

#include "game/companions/Companion.h"

namespace korvath {

/// The keeper of time: it adds seconds to the clock, and its special slows the world while the hero keeps its pace.
class CompSensurian final : public Companion {
public:
    void applyInitialAbilities() override;
    void makeItSpecial() override;

private:
    void updatePassiveAbility(double time) override;
    void specialAbilityOff() override;

    double timeBonusRegularTimeLeft_ = 0;  ///< s
};

}  // namespace korvath

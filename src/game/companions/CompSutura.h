#pragma once

#include "game/companions/Companion.h"
#include "game/level/SharedList.h"

namespace korvath {

class SuturaNet;

/// The protector: it keeps a shield on the hero, and its special throws nets that hold monsters and drain them.
class CompSutura final : public Companion {
public:
    void applyInitialAbilities() override;

private:
    void updatePassiveAbility(double time) override;
    void updateSpecialAbility(double time) override;
    void specialAbilityOff() override;

    void throwNet();

    double rechargeTimer_ = 0;  ///< s; runs while the shield is not full
    SharedList<SuturaNet> nets_;
};

}  // namespace korvath

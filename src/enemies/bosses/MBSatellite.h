#pragma once

#include <string_view>

#include "enemies/Monster.h"

namespace korvath {

/// A creature that belongs to a boss, centred on its position. The level neither updates nor tests it: the boss does.
class MBSatellite : public Monster {
public:
    /// Builds the armature and starts it on the animation `firstState`.
    void initSatellite(std::string_view armatureName, std::string_view firstState);
    /// Plays `name` and keeps it as the animation to return to. A dead satellite ignores it.
    void setSatState(std::string_view name);

    void playStateArmature(double fadeTime = STATE_FADE) override;
    void playHitAnimation() override { flinch(1); }
    void dieMyDarling() override;

    std::string_view satState;

protected:
    std::string_view visualPhase() const override { return satState; }
};

}  // namespace korvath

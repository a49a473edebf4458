#pragma once

#include <string>

#include "game/actors/AbstractBoned.h"

namespace korvath {

class CharProperties;

/// An actor of the player's side. It keeps its x, steers up and down, and is built from a record of the profile.
class CharacterAbstract : public AbstractBoned {
public:
    CharacterAbstract();

    /// Takes the armature, the speed limits and the gun that the record names.
    virtual void init(const CharProperties& record);
    /// Replaces the gun by the one for the player's fire power.
    virtual void updateWeaponLevel();
    /// Runs once at the start of the level, when the hero and the companion both exist.
    virtual void applyInitialAbilities() {}
    /// Puts this character's modifiers on the hero's gun.
    virtual void applyWeaponSpecialAbilities() {}

    /// The record as it was when the level was built.
    const CharProperties& props() const { return *props_; }

    double maxSpeedY = 0;         ///< px/s
    double maxAccelerationY = 0;  ///< px/s per frame

protected:
    static constexpr double UP = -1;
    static constexpr double DOWN = 1;
    /// Flight below this share of the speed limit looks like hovering.
    static constexpr double HOVER_SHARE = 0.9;

    /// The id of a character's row in the upgrade tables: "sutura3".
    static std::string upgradeIdOf(const CharProperties& record);
    /// Takes the gun of step 1 to 10 in the record's list, which may be none.
    void equipWeapon(int step);
    /// Does nothing without a gun.
    void setFiring(bool firing);

    /// One frame's acceleration, `UP` or `DOWN`.
    void accelerate(double direction);
    /// Accelerates toward the height, and so swings about it.
    void steerTo(double destinationY);
    bool isNear(double destinationY) const;
    /// Plays "idle", or else "up" or "down" as the character moves.
    void animateFlight(bool isHovering, double fadeTime = ANIMATION_FADE);

private:
    std::shared_ptr<const CharProperties> props_;
};

}  // namespace korvath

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
    /// The id of this character's row in the upgrade tables: "sutura3".
    std::string upgradeId() const;
    /// Takes the gun of step 1 to 10 in the record's list, if there is one.
    void equipWeapon(int step);
    void fireWhileThereAreTargets();

    /// One frame's acceleration: -1 is up, 1 is down.
    void accelerate(double direction);
    /// Accelerates toward the height, and so swings about it.
    void steerTo(double destinationY);
    bool isNear(double destinationY) const;
    /// Plays "up" or "down" on the way to the height and "idle" near it.
    void animateFlightTo(double destinationY);

    /// Speeds below this share of the limit look like hovering.
    static constexpr double HOVER_SHARE = 0.9;

private:
    std::shared_ptr<const CharProperties> props_;
};

}  // namespace korvath

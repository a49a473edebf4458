#pragma once

#include <functional>

#include "game/actors/CharacterAbstract.h"

namespace korvath {

struct CompanionSpecialRow;

/// The cell that flies behind the hero. It cannot be hurt, collects the bonuses it touches, has a passive ability that
/// works all the time and a special one that costs a charge.
///
/// It runs in real time, so a special lasts as long under slowed time as without.
class Companion : public CharacterAbstract {
public:
    Companion();

    void init(const CharProperties& record) override;
    /// A companion's gun goes by its level, not by fire power.
    void updateWeaponLevel() override;
    void onUpdate(double time) override;

    /// Starts the special, unless it is running.
    virtual void makeItSpecial();
    bool isSpecialAbilityActivated() const { return isSpecialAbilityActivated_; }

protected:
    /// The abilities at this companion's level.
    const CompanionSpecialRow& specialCfg() const { return *specialCfg_; }

    /// Aims for the hero's height.
    virtual void updateDestinationY();
    virtual void updatePassiveAbility(double /*time*/) {}
    /// Counts the special's time down.
    virtual void updateSpecialAbility(double time);
    virtual void specialAbilityOff();

    /// Shows "special" for `seconds` of world time, then brings about `effect`.
    void gesture(double seconds, std::function<void()> effect);

    double destinationY = 0;  ///< the height to steer to

private:
    const CompanionSpecialRow* specialCfg_ = nullptr;
    bool isSpecialAbilityActivated_ = false;
    double specialAbilityTimeLeft_ = 0;
};

}  // namespace korvath

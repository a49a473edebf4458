#pragma once

#include <memory>

#include "game/actors/CharacterAbstract.h"

namespace korvath {

class HeroShield;
struct HeroSpecialRow;

/// The cell that the player steers. It has no hit points: every hit costs mission time and fire power.
class Hero : public CharacterAbstract {
public:
    static constexpr double MIN_Y = 0;
    static constexpr double MAX_Y = 613;

    Hero();

    void init(const CharProperties& record) override;
    void applyInitialAbilities() override;
    void applyWeaponSpecialAbilities() override;
    /// The new gun also gets the companion's modifiers.
    void updateWeaponLevel() override;

    void onUpdate(double time) override;
    /// `hitHp` is in seconds of mission time, give or take 30 %.
    void onHit(double hitHp) override;
    void playHitAnimation();
    /// Returns to the animation from before the hit.
    void playStateArmature(double fadeTime = STATE_FADE) override;
    /// Half as wide as other actors' hit boxes, so that near misses feel fair.
    void updateInBounds(double inflateRate = DEFAULT_INFLATE_RATE) override;

    /// What the hero's level has earned it.
    const HeroSpecialRow& upgrades() const { return *upgrades_; }

    /// Null unless the companion gives one.
    const std::shared_ptr<HeroShield>& shield() const { return shield_; }
    void setShield(std::shared_ptr<HeroShield> shield);
    bool isShieldActive() const;

protected:
    void onDispose() override;

private:
    void steerToTouch(double time);
    void stayOnStage();

    const HeroSpecialRow* upgrades_ = nullptr;
    std::shared_ptr<HeroShield> shield_;
};

}  // namespace korvath

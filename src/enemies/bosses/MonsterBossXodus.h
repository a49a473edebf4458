#pragma once

#include "enemies/bosses/ArmouredBoss.h"
#include "game/weapons/Weapon.h"

namespace korvath {

/// Closes and opens by turns, throwing spikes while closed and bombs while open. Only its sting can be hurt.
class MonsterBossXodus final : public ArmouredBoss {
public:
    void initBoss(const BossRow& row) override;
    std::optional<platform::Rectangle> weakSpot() const override;
    bool isWeaponClosed() const { return bossStateName == FLY; }
    /// Each of its two weapons comes back with its phase, so it keeps both wherever it stands. It never stands near the
    /// hero anyway.
    void onShootFire() override { fireMainWeapon(); }

private:
    void stateFunc(double time) override;
    void afterMoving(double /*time*/) override { steerVertically(); }
    void adjuctInBounds() override;
    void enterStateFly();
    void enterStateSpecial();

    std::unique_ptr<Weapon> restingWeapon_;  ///< the other phase's; its timer stands still
    double currentStateTimeLeft_ = 0;
};

}  // namespace korvath

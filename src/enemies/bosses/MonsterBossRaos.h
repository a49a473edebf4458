#pragma once

#include "enemies/bosses/ArmouredBoss.h"
#include "enemies/bosses/BirthQueue.h"
#include "game/weapons/Weapon.h"
#include "platform/animation/Easing.h"

namespace korvath {

/// A wall of flesh that fires from its top and bottom, and every so often opens one of three places to give birth.
///
/// The open place is its only weak spot; between births it cannot be hurt.
class MonsterBossRaos final : public ArmouredBoss {
public:
    void initBoss(const BossRow& row) override;
    std::optional<platform::Rectangle> weakSpot() const override;
    void onShootFire() override;

private:
    void stateFunc(double time) override;
    void afterMoving(double /*time*/) override { steerHorizontally(); }
    void adjuctInBounds() override;
    void resetFlyState();
    void updateFlyState();
    void letBirthMiracleHappen();
    void animateBirthPlace();
    /// Fades a bone's picture to `alpha`, starting `delay` seconds from now.
    void fadeBone(std::string_view bone, double alpha, double delay, double seconds, platform::Ease curve);
    void newMonsterArrived();

    std::unique_ptr<Weapon> weaponBottom_;
    BirthQueue births_;
    double birthPauseTimeLeft_ = 0;
    int currentBirthPlaceIndex_ = 0;
};

}  // namespace korvath

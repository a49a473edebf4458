#pragma once

#include "enemies/bosses/ArmouredBoss.h"
#include "enemies/bosses/MBKaylusSatellite.h"
#include "game/weapons/Weapon.h"

namespace korvath {

/// The last boss. Its mite darts out in front and hides behind it by turns, and both of them shoot.
///
/// Kaylus can only be hurt through the mite, and only while the mite is in front.
class MonsterBossKaylus final : public ArmouredBoss {
public:
    void initBoss(const BossRow& row) override;
    std::optional<platform::Rectangle> weakSpot() const override;
    void onShoot() override;
    void onShootFire() override;
    void playHitAnimation() override;
    void dieMyDarling() override;

    /// It lives beside Kaylus in the monster plane, so it does not move with it.
    std::shared_ptr<MBKaylusSatellite> satellite;

private:
    void stateFunc(double time) override;
    void shootingAction() override;
    void afterMoving(double time) override;
    void adjuctInBounds() override;
    void onDispose() override;

    void changeTimeState();
    void releaseSatellite();
    void updateWeaponsPoints();
    void moveSatellite(double time);

    std::unique_ptr<Weapon> weaponSatellite_;
    double currentStateTimeLeft_ = 0.61;
    Steering satelliteSteering_{.step = 30, .target = -150, .maxTarget = 250};
    double satSpeedYCurrent_ = 0;
};

}  // namespace korvath

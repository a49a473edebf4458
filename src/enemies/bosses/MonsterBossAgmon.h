#pragma once

#include <array>
#include <functional>

#include "enemies/bosses/ArmouredBoss.h"
#include "enemies/bosses/BirthQueue.h"
#include "enemies/bosses/MBAgmonSatellite.h"
#include "game/weapons/Weapon.h"

namespace korvath {

/// Fights through three satellites that circle it: one throws stars, one bombs, and one gives birth.
///
/// Only the satellite that passed in front last is active. It alone acts and can be hurt, and Agmon shares its wounds.
/// While none is active, Agmon's own body is open. Unlike the other bosses it is centred on its position.
class MonsterBossAgmon final : public ArmouredBoss {
public:
    void initBoss(const BossRow& row) override;
    std::optional<platform::Rectangle> weakSpot() const override;
    bool isVulnerable() const override { return ArmouredBoss::isVulnerable() || !satellitesAlive(); }
    void onHit(double hitHp) override;
    void dieMyDarling() override;
    void updateInBounds(double inflateRate = DEFAULT_INFLATE_RATE) override;

    std::array<std::shared_ptr<MBAgmonSatellite>, 3> satellites;
    MBAgmonSatellite* mActive = nullptr;  ///< one of them, or none

private:
    void stateFunc(double /*time*/) override {}
    void afterMoving(double time) override;
    void adjuctInBounds() override;
    /// Under the orbit, where it is not taken for the bar of a passing satellite, nor hidden by the score above.
    platform::Point healthBarPlace() const override;

    std::shared_ptr<MBAgmonSatellite> createSatellite(int index);
    void setSatelliteAngle(MBAgmonSatellite& satellite, double radians) const;
    void addSatelliteAngle(MBAgmonSatellite& satellite, double radians) const;
    bool satellitesAlive() const;
    bool canIbeActive(const MBAgmonSatellite& satellite) const;
    void checkActiveSatellite();

    // What the active satellite does with its turn.
    void runGun(Weapon& gun, double muzzleAhead, std::string_view sound, double time);
    void runBirths(double time);
    void onBirth();
    void onBirthFire(const MBAgmonSatellite& breeder);
    /// The active satellite winds up, then does `action` if it and Agmon are still alive.
    void windUpActive(std::function<void(MBAgmonSatellite&)> action);

    std::unique_ptr<Weapon> weapon1_;
    std::unique_ptr<Weapon> weapon2_;
    BirthQueue births_;
    double birthPauseTimeLeft_ = 1;
};

}  // namespace korvath

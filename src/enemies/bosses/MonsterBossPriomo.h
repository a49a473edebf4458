#pragma once

#include "enemies/bosses/ArmouredBoss.h"
#include "game/weapons/Weapon.h"

namespace korvath {

/// Roams the right half of the stage, firing from both eyes. It opens to bare its core, and closes into its armour.
class MonsterBossPriomo final : public ArmouredBoss {
public:
    void initBoss(const BossRow& row) override;
    std::optional<platform::Rectangle> weakSpot() const override;
    void onShootFire() override;
    /// Only takes the phase's body box: Priomo places itself when it is set up.
    void updateInBounds(double inflateRate = DEFAULT_INFLATE_RATE) override;

private:
    void stateFunc(double time) override;
    void shootingAction() override;
    void afterMoving(double time) override;
    void enterStateFly();
    void enterStateSpecial();
    void enterPhase(std::string_view phase, double seconds);
    void updateWeaponsPoints();
    void mountOnEye(Weapon& gun, std::string_view eyeBone) const;

    std::unique_ptr<Weapon> weaponBottom_;
    double currentStateTimeLeft_ = 0;
};

}  // namespace korvath

#pragma once

#include "enemies/bosses/MonsterBoss.h"

namespace korvath {

/// Steoris sucks in the monsters ahead of it. Each meal heals it and is spat back as its only kind of shot.
///
/// It stands still and cannot be hurt while it eats; shooting the victim first spoils the meal.
class MonsterBossSteor final : public MonsterBoss {
public:
    void initBoss(const BossRow& row) override;
    bool isVulnerable() const override { return bossStateName == FLY; }
    /// Its mouth is where its weapon fires from, and every meal needs it: it never gives the weapon up.
    void onShootFire() override { fireMainWeapon(); }

private:
    void stateFunc(double time) override;
    void afterMoving(double time) override { updateVictimMovement(time); }
    void adjuctInBounds() override;

    void resetStateFly();
    void updateMealPause();
    void updateStateFly();
    std::shared_ptr<Monster> findAVictim() const;
    void resetStateMeal(const std::shared_ptr<Monster>& victim);
    void updateVictimMovement(double time);
    void updateStateHaveANiceMeal();
    void devour(Monster& victim);

    double mealPauseTimeLeft_ = 0;
    std::weak_ptr<Monster> victim_;
    platform::Point pullEnd_;
    double eatDistance_ = 0;  ///< px; 0 until the first pull
};

}  // namespace korvath

#pragma once

#include "enemies/bosses/MonsterBoss.h"

namespace korvath {

/// Leosfod sheds spikes and cannot be hurt until the level has scrolled far enough. Then it opens its mouth for good.
class MonsterBossLeos final : public MonsterBoss {
public:
    void initBoss(const BossRow& row) override;
    bool isVulnerable() const override { return bossStateName == SPECIAL; }
    bool isWeaponSpikes() const { return bossStateName == FLY; }

private:
    void stateFunc(double time) override;
    void afterMoving(double /*time*/) override { steerVertically(); }
    void adjuctInBounds() override;
};

}  // namespace korvath

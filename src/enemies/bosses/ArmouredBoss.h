#pragma once

#include <optional>

#include "enemies/bosses/MonsterBoss.h"

namespace korvath {

/// A boss whose body swallows bullets, and which is hurt only by those that touch its weak spot.
///
/// A hit that comes from no bullet, such as lightning, is judged as the last bullet was.
class ArmouredBoss : public MonsterBoss {
public:
    /// In the level; nothing while it is closed.
    virtual std::optional<platform::Rectangle> weakSpot() const = 0;

    bool checkHit(const Bullet& bullet) final;
    bool isVulnerable() const override { return isLastHitDamaging_ && weakSpot(); }

private:
    /// Whether the bullet is on the weak spot, which is noted for the hit that follows.
    bool checkDamageHit(const Bullet& bullet);

    bool isLastHitDamaging_ = false;
};

}  // namespace korvath

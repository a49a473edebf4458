#pragma once

#include <memory>

#include "platform/animation/Animatable.h"
#include "platform/display/Sprite.h"

namespace korvath {

class Monster;
class MonsterBoss;

/// Gamma9's sight. A marked monster dies at its next hit; a marked boss takes multiplied damage for a few hits.
class GammaTarget final : public platform::Sprite, public platform::Animatable {
public:
    /// Marks the victim at once. `gammaLevel` sets the strength of the mark on a boss.
    GammaTarget(const std::shared_ptr<Monster>& victim, int gammaLevel);

    /// Whether a sight would change anything for this monster.
    static bool canMark(const Monster& monster);

    void advanceTime(double time) override;

private:
    void countHit(MonsterBoss& boss);
    void vanish();

    std::weak_ptr<Monster> target_;
    double targetHpInit_;  ///< the victim's hit points when marked or last counted as hit
    int targetHits_;       ///< boss hits left
};

}  // namespace korvath

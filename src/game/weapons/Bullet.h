#pragma once

#include <cstdint>
#include <memory>

#include "game/actors/AbstractInteractive.h"

namespace platform {
class ParticleSystem;
}

namespace korvath {

class Monster;
struct BulletEffects;
struct BulletRow;

/// A projectile of the bullet table. Its `hp` is the damage that it deals.
class Bullet final : public AbstractInteractive {
public:
    explicit Bullet(const BulletRow& row);

    void onUpdate(double time) override;
    /// A piercing bullet is not used up.
    void onHit(double hitHp) override;

    /// Turns the hit box into the blast: a square that reaches `splashRadius` to every side.
    void mutateToSplashDamage();
    void setPiercing();
    /// A factor of 1 or less changes nothing.
    void setPowered(double mult);

    /// The bullet's burst, set off where it is now; null if it has none.
    std::shared_ptr<platform::ParticleSystem> getHitParticle() const;
    /// A slowing bullet slows the monster, unless another has done so before.
    void applyEffectToMonster(Monster& monster) const;

    bool isItMyBullet = true;  ///< the player's side
    std::shared_ptr<platform::ParticleSystem> tailPs;
    double splashRadius;  ///< px; above 0 the bullet blasts on first contact
    bool isSplash = false;
    bool isPiercing = false;
    double slowingMultiplier = 1;

private:
    void glow(std::uint32_t color, double blur);
    void onDispose() override;

    const BulletEffects& effects_;
};

}  // namespace korvath

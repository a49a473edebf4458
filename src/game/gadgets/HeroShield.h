#pragma once

#include "game/actors/AbstractInteractive.h"

namespace korvath {

class Bullet;
class Monster;
class Obstacle;
struct SuturaAbility;

/// Sutura's shield around the hero. Each contact spends a charge and weakens what touched it, before that does its
/// damage; at higher levels it throws monsters and bullets back altogether.
class HeroShield final : public AbstractInteractive {
public:
    explicit HeroShield(const SuturaAbility& ability);

    void onUpdate(double time) override;

    // These are for an active shield. Where they answer, true means thrown back: the hero is not hurt.
    void onCollision(Obstacle& obstacle);
    [[nodiscard]] bool onCollision(Bullet& bullet);
    [[nodiscard]] bool onCollision(Monster& monster);

    /// Restores every charge.
    void activate();
    void deactivate();
    bool isActive() const { return charges_ > 0; }
    bool isCharged() const;

private:
    void spendCharge();
    void pushBack(Monster& monster) const;

    const SuturaAbility& ability_;
    int charges_ = 0;
};

}  // namespace korvath

#pragma once

#include <memory>

#include "game/actors/AbstractInteractive.h"

namespace korvath {

/// A piece of the level that costs the hero `hp` seconds when touched, once.
///
/// The name of its display says what kind it is: "moving" ones are animated, and those with "hits" break after as
/// many hits as the name's last digit.
class Obstacle final : public AbstractInteractive {
public:
    /// Takes the place of `object`, which becomes its display. It starts hidden.
    explicit Obstacle(const std::shared_ptr<platform::DisplayObject>& object);

    /// Every hit counts as one, whatever its damage.
    void onHit(double hitHp) override;
    /// Lets each child of the display fall as debris.
    void destructionAnimation();

    /// What the hero must not touch: all that a moving obstacle shows now, else the hit box.
    platform::Rectangle dangerArea() const;

    int hits = 100'000'000;  ///< left before it breaks
    const bool isMoving;
    const bool isDestructible;
};

}  // namespace korvath

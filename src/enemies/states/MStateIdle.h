#pragma once

#include <optional>

#include "enemies/states/MStateAbstract.h"
#include "vq/geom/Vec2.h"

namespace korvath {

/// A monster waiting for its turn: hidden and still, it scrolls along with the level until it reaches the screen.
///
/// One that was placed above or below the stage then dives in to a random height before it starts to fly.
class MStateIdle final : public MStateAbstract {
public:
    explicit MStateIdle(Monster& monster);

    void update(double time) override;
    void onEnter() override;
    void onExit() override;
    /// Shows the monster and hands it over, wherever it is.
    void wake();

private:
    void appear();
    void startDive();

    vq::Vec2 monsterSpeed_;           ///< its own velocity, put aside
    std::optional<double> triggerY_;  ///< where the dive ends, once it has begun
};

}  // namespace korvath

#pragma once

#include <optional>

#include "platform/animation/Animatable.h"
#include "platform/display/Sprite.h"
#include "vq/geom/Vec2.h"

namespace korvath {

/// A piece of debris: it is flung off, falls, spins and fades, and disposes itself. Its maker places it and puts it on
/// the level's scheduler. All of its motion is by the frame, whatever time has passed.
class MonsterDeadPart final : public platform::Sprite, public platform::Animatable {
public:
    /// With a start speed the piece only falls; without one, all of its motion is left to chance.
    explicit MonsterDeadPart(platform::DisplayObjectPtr image, std::optional<vq::Vec2> startSpeed = std::nullopt);

    void advanceTime(double time) override;
    void deleteMe() { dispose(); }

    vq::Vec2 speed;         ///< px a frame
    double rotaSpeed = 0;   ///< radians a frame
    double scaleSpeed = 0;  ///< a frame; the piece loses as much alpha

private:
    void tumble();

    platform::DisplayObjectPtr image_;
};

}  // namespace korvath

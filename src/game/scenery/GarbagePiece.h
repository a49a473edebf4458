#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace korvath {

/// One drifting piece of background at a random depth: the deeper it is, the slower, smaller and fainter.
class GarbagePiece final : public platform::Sprite {
public:
    /// Starts just off the right edge of the stage.
    GarbagePiece(std::shared_ptr<platform::DisplayObject> picture, double frontSpeed);

    void drift(double time);
    bool hasLeftTheStage() const;

private:
    double speedX_;  ///< px/s, leftward
    double speedY_;  ///< px/s, upward
    double speedR_;  ///< rad/s, counter-clockwise
};

}  // namespace korvath

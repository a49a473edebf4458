#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

/// The endless background: a row of overlapping pictures in which the one that has passed moves to the far end.
class BackPlane final : public platform::Sprite {
public:
    /// `speed` is leftward, in px/s.
    BackPlane(int chapter, double speed);

    void onUpdate(double time);

private:
    double speed_;
};

}  // namespace korvath

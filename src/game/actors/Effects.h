#pragma once

namespace platform {
class DisplayObject;
}

namespace korvath {

// The ways in which pick-ups and gadgets come and go. Both run on the level's scheduler and replace the object's
// running tweens.

/// What an object springs in from, and how long that takes.
struct SpringStart {
    double scale;
    double alpha = 0;
    double seconds;
};

/// From the given scale and alpha to 1, with a little overshoot.
void springIn(platform::DisplayObject& object, const SpringStart& start);
void fadeAndDispose(platform::DisplayObject& object, double seconds);

}  // namespace korvath

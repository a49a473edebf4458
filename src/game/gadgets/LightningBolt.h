#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

/// A flickering, jagged line from its own position to a point.
class LightningBolt : public platform::Sprite {
public:
    LightningBolt();

    /// Flickers out after a moment, then disposes itself.
    void fadeOut(double time = 0.5);
    /// Points the bolt at (x, y) in its parent and stretches it to reach there.
    void onUpdate(double x, double y, double time);

private:
    void redraw();

    double redrawTimer_ = 0;  ///< s
    double drawnLength_ = 1;  ///< px, before stretching
};

}  // namespace korvath

#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// The top of the display list, measured in design pixels. It takes the touches that nothing else does.
class Stage final : public Sprite {
public:
    Stage(double width, double height) : width_(width), height_(height) {}

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }

    DisplayObject* hitTest(Point local) override;
    /// Dispatches `Event::ENTER_FRAME` to every object here that listens for it.
    void enterFrame(double seconds);

private:
    friend class DisplayObject;
    static void subscribeToFrames(DisplayObject& object);

    double width_;
    double height_;
};

}  // namespace platform

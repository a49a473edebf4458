#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TextField;

/// A small panel with the frame rate and the draw calls.
class FrameStatistics final : public Sprite {
public:
    FrameStatistics();

    void countFrame(int drawCalls);

private:
    std::shared_ptr<TextField> figures_;
    double countingSince_;
    int frames_ = 0;
};

}  // namespace platform

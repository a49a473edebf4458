#pragma once

#include "platform/display/Sprite.h"

namespace reel {
class Movie;
}

namespace korvath {

class Obstacle;

/// The arrow that flies from the companion to the right edge, at the height where the next obstacle will appear.
class ObstacleIndicator final : public platform::Sprite {
public:
    ObstacleIndicator();

    void show(double fromX, double fromY, const Obstacle& obstacle);
    bool isShowing() const { return parent() != nullptr; }

private:
    void fadeOut();

    std::shared_ptr<reel::Movie> mc_;
};

}  // namespace korvath

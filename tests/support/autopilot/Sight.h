#pragma once

#include <vector>

#include "platform/geom/Rectangle.h"

namespace korvath::test {

/// What one glance at the screen tells a player. Places are on the stage, speeds in px per second of real time.
struct Sight {
    struct Thing {
        platform::Rectangle box;
        platform::Point velocity;
        double weight = 0;  ///< how much it matters, in seconds of mission time

        /// Where it will be if it keeps its course.
        platform::Rectangle after(double seconds) const {
            return box.translated(velocity.x * seconds, velocity.y * seconds);
        }
    };

    /// The hero, and how it handles.
    struct Ship {
        double y = 0;
        double speed = 0;
        double maxSpeed = 0;
        double acceleration = 0;  ///< px/s per frame
        platform::Rectangle box;  ///< as if `y` were 0
        platform::Point muzzle;   ///< as if `y` were 0
        platform::Point shotVelocity;
    };

    Ship ship;
    std::vector<Thing> hazards;  ///< to keep clear of
    std::vector<Thing> prizes;   ///< to touch
    std::vector<Thing> targets;  ///< to shoot
    bool callsForSpecial = false;
};

}  // namespace korvath::test

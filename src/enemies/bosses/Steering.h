#pragma once

namespace korvath {

/// How a boss drifts along one axis: it speeds up toward a random target speed and stops dead at its bounds.
///
/// Everything here acts once a frame, whatever time has passed.
struct Steering {
    /// One frame. Changes `speed`, and `position` if it is out of bounds.
    void steer(double& position, double& speed);
    void drawTarget();

    double step;                   ///< px/s gained in a frame
    double low = 0;                ///< px
    double high = 0;               ///< px
    double target = 200;           ///< px/s
    double maxTarget = 200;        ///< px/s either way
    double changeProbability = 0;  ///< of a new target, each frame
    bool turnsAtBounds = true;     ///< else it rests at a bound until it is given a new target
};

}  // namespace korvath

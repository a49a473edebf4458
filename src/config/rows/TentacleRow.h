#pragma once

namespace korvath {

/// Phagien's tentacles at one level.
struct TentacleRow {
    double radius = 300;     ///< px; half the side of the square searched for a target
    double refreshTime = 1;  ///< s of rest between two strikes
    int activeTentacles = 3;
    double damage = 10;      ///< a target with no more hit points than this is dragged home
    double velocity = 1600;  ///< px/s, out and back
};

}  // namespace korvath

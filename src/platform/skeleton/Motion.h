#pragma once

#include <string>
#include <vector>

namespace platform {

/// Maps 0 to 1 onto itself, starting and ending gently.
double smoothStep(double ratio);

/// How far a part is from its rest, about its pivot.
struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< radians
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    /// The pose `ratio` of the way from this one to `other`.
    Pose towards(const Pose& other, double ratio) const;
};

/// One channel of one part over the length of a motion.
struct Track {
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };
    /// A wave swings by its one key's value; the others pass through their keys.
    enum class Shape { Wave, Eased, Linear, Step };
    struct Key {
        double at = 0;  ///< 0 to 1
        double value = 0;
    };

    int part = 0;
    Channel channel = Channel::X;
    Shape shape = Shape::Eased;
    double cycles = 1;      ///< how often it runs in the course of the motion
    double phase = 0;       ///< the fraction of a cycle at which it starts
    std::vector<Key> keys;  ///< at least one, in order

    /// Adds its share to `pose` at `progress`, 0 to 1, of the motion.
    void apply(double progress, Pose& pose) const;
};

/// A named animation of a set of parts.
struct Motion {
    std::string name;
    double duration = 0;  ///< s
    bool loops = false;
    std::vector<Track> tracks;

    /// Overwrites the pose of every part with that at `time` seconds from the start.
    void sample(double time, std::vector<Pose>& poses) const;
};

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Armature;

/// The one clock that animates armatures. It does not own them: one that is disposed or destroyed leaves by itself.
class SkeletonClock {
public:
    /// Adding twice changes nothing.
    static void add(const std::shared_ptr<Armature>& armature);
    static void remove(const std::shared_ptr<Armature>& armature);
    static bool contains(const std::shared_ptr<Armature>& armature);

    static void advanceTime(double seconds);
    /// Advances by the time that the platform's Clock has counted since the last advance of either kind.
    static void advanceRealTime();

private:
    static inline std::vector<std::weak_ptr<Armature>> armatures_;
    static inline std::optional<double> lastAdvance_;  ///< s on the platform's Clock
};

}  // namespace platform

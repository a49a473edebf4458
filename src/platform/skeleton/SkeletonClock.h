#pragma once

#include <memory>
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

private:
    static inline std::vector<std::weak_ptr<Armature>> armatures_;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

/// The one source of chance. It starts from the system's entropy; the same seed gives the same run.
class Random {
public:
    static void seed(std::uint64_t seed);

    /// Uniform in [0, 1).
    static double next();
};

}  // namespace platform

#pragma once

namespace platform {

/// One value for each ear. As a sample, full scale is -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

}  // namespace platform

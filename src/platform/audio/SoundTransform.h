#pragma once

namespace platform {

/// How loud a channel is and where it is heard.
struct SoundTransform {
    double volume = 1;  ///< 0 is silent, 1 is as recorded
    double pan = 0;     ///< -1 is left only, 1 is right only
};

}  // namespace platform

#pragma once

#include <string_view>

namespace korvath {

/// The build's constants, and the platform flags that an entry sets before anything else runs.
///
/// The initial flags describe a web build.
class BuildData {
public:
    BuildData() = delete;

    static constexpr std::string_view VERSION = "1.0";
    /// Part of the save record's name: changing it starts every player afresh.
    static constexpr std::string_view VERSION_SAVE = "1.0006";
    static constexpr bool isBETA = true;

    static inline bool isMac = false;
    static inline bool isPC = false;
    static inline bool isIOS = false;
    static inline bool isAndroid = false;
    static inline bool isWeb = true;
    static inline bool isMobile = false;

    /// Sets `isIOS` and `isAndroid` by what the device calls itself.
    static void detectDevice();

    /// Returns the flags to their initial values.
    static void reset() {
        isMac = isPC = isIOS = isAndroid = isMobile = false;
        isWeb = true;
    }
};

}  // namespace korvath

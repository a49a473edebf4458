#pragma once

#include <string>

namespace platform {

/// What the machine tells about itself.
class Device {
public:
    /// Names the system, such as "Linux", "Android" or "iOS".
    static std::string manufacturer();
    /// Makes this machine pass for another.
    static void setManufacturer(std::string manufacturer);

    /// Hands the memory that the program has freed back to the system, now.
    static void releaseFreedMemory();
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>

namespace platform {

/// What the machine tells about itself and its user.
class Device {
public:
    /// Names the system, such as "Linux", "Android" or "iOS".
    static std::string manufacturer();
    /// Makes this machine pass for another.
    static void setManufacturer(std::string manufacturer);

    /// The name of the account that runs the program, if it has one.
    static std::optional<std::string> loginName();

    /// Hands the memory that the program has freed back to the system, now.
    static void releaseFreedMemory();
};

}  // namespace platform

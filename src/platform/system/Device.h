#pragma once

#include <string>
#include <string_view>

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

    /// Whether a debugger is attached to the program.
    static bool isUnderDebugger();
    /// Whether a process whose status report (as the system gives it in /proc) reads so is traced by another.
    static bool isTraced(std::string_view processStatus);
};

}  // namespace platform

#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Where log lines go: standard output, unless they are redirected.
class Console {
public:
    static void log(std::string_view line);
    /// Something failed; to standard error.
    static void error(std::string_view line);

    /// Sends the lines of both kinds to `sink` instead; an empty one restores the streams.
    static void redirect(std::function<void(std::string_view line)> sink);
};

}  // namespace platform

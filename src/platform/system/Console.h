#pragma once

#include <cstddef>
#include <functional>
#include <string>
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

/// Quotes a value that may be of any length: the whole of a short `text`, or else its first `limit` bytes or fewer,
/// cut where a character begins, followed by "...".
std::string excerpt(std::string_view text, std::size_t limit = 60);

}  // namespace platform

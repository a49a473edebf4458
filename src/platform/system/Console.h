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

/// `text` fit to be shown whatever bytes it holds: a NUL, a control character, a byte that begins no character of UTF-8
/// and a character that turns the direction of text (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) are
/// written as escapes, such as "\x00", "\x1b", "\u009b", "\xff" or "\u202e". Line breaks and tabs stay as they are.
/// The lines of both kinds are written so.
std::string printable(std::string_view text);

/// Quotes a value that may be of any length and hold any bytes, such as text from a file: the whole of a short
/// `text`, or else as much of it as fits in `limit` bytes, followed by "...". It is escaped as by `printable`, and
/// line breaks and tabs are too ("\n", "\t"); it is cut where a character or an escape begins.
std::string excerpt(std::string_view text, std::size_t limit = 60);

}  // namespace platform

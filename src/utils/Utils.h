#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvath {

/// The online layer's log and its chance.
class Utils {
public:
    Utils() = delete;

    static constexpr std::string_view LETTERS_AND_DIGITS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    /// An optional further listener to `log`.
    static inline std::function<void(const std::string&)> log_function;

    /// Writes to the console and to the debug overlay.
    static void log(const std::string& text);

    /// Both ends are included.
    static int randRange(int min, int max);
    static std::string generateRandomString(int length = 1, std::string_view alphabet = LETTERS_AND_DIGITS);
};

}  // namespace korvath

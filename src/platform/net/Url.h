#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Questions about addresses.
class Url {
public:
    /// In lower case; "" if the text does not begin like an address.
    static std::string scheme(std::string_view url);
    /// HTTP or HTTPS.
    static bool isWeb(std::string_view url);
    /// Whether the host is this very machine.
    static bool isLoopback(std::string_view url);
    /// Escapes `text` for use in a query or a form.
    static std::string encode(std::string_view text);
};

}  // namespace platform

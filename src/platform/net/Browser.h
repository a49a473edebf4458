#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Hands addresses to the system, which shows them in the browser or the store application.
class Browser {
public:
    using Opener = std::function<void(const std::string& url)>;

    /// Opens a web or store address. Anything else, the empty text included, opens nothing.
    static void open(std::string_view url);

    /// Puts `opener` in the place of the system; an empty one brings the system back.
    static void setOpener(Opener opener);
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace reel {

/// Takes file names apart.
class Files {
public:
    Files() = delete;

    /// The lower-cased text after the last dot, without a query; "" if there is no dot.
    static std::string getDotSuffix(std::string_view filename);
    static std::string stripDotSuffix(std::string_view filename);
    static std::string stripPath(std::string_view filename, std::string_view separator = "/");
    static std::string stripPathAndDotSuffix(std::string_view filename, std::string_view separator = "/");
};

}  // namespace reel

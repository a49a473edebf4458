/*
 * Cuts file names at their last dot or last separator, searching from the end.
 */
#include "reel/mold/Files.h"

#include <algorithm>
#include <cctype>

namespace reel {

std::string Files::getDotSuffix(std::string_view filename) {
    const auto dot = filename.rfind('.');
    if (dot == std::string_view::npos) return {};
    const auto tail = filename.substr(dot + 1);
    // "a.PNG?v=1" has the tail "PNG?v=1" and gives "png". Without a "?" the whole tail is kept.
    std::string suffix(tail.substr(0, tail.find('?', 1)));
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix;
}

std::string Files::stripDotSuffix(std::string_view filename) {
    return std::string(filename.substr(0, filename.rfind('.')));
}

std::string Files::stripPath(std::string_view filename, std::string_view separator) {
    const auto found = filename.rfind(separator);
    return std::string(found == std::string_view::npos ? filename : filename.substr(found + separator.size()));
}

std::string Files::stripPathAndDotSuffix(std::string_view filename, std::string_view separator) {
    // The path goes first, or a dot in a folder name would count: "v1.2/atlas" gives "atlas", not
    // "v1".
    return stripDotSuffix(stripPath(filename, separator));
}

}  // namespace reel

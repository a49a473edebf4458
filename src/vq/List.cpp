#include "vq/List.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace vq {

namespace {

/// A length as the message writes it, the numbers that are none by their names: NaN, Infinity, -Infinity.
std::string lengthText(double length) {
    if (std::isnan(length)) return "NaN";
    if (std::isinf(length)) return length > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", length);
}

}  // namespace

std::size_t checkedListLength(double length) {
    const bool fits = length >= 0 && length <= std::numeric_limits<std::uint32_t>::max();
    if (!fits || length != std::floor(length)) {
        throw std::range_error("Array index is not a 32-bit unsigned integer (" + lengthText(length) + ")");
    }
    return static_cast<std::size_t>(length);
}

}  // namespace vq

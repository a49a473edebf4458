#include "vq/List.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace vq {

std::size_t checkedListLength(double length) {
    const bool fits = length >= 0 && length <= std::numeric_limits<std::uint32_t>::max();
    if (!fits || length != std::floor(length)) {
        throw std::range_error(fmt::format("Array index is not a 32-bit unsigned integer ({})", length));
    }
    return static_cast<std::size_t>(length);
}

}  // namespace vq

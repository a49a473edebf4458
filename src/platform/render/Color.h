#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = std::array<float, 4>;

/// From 0xRRGGBB.
constexpr Color colorOf(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace platform

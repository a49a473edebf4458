#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;
    /// The longest side that is decoded or made into a texture.
    static constexpr int MAX_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Filled with one colour, 0xAARRGGBB.
    Bitmap(int width, int height, std::uint32_t argb = 0);

    /// Throws `std::runtime_error` for anything but a whole PNG of at most `MAX_SIDE` a side. Any thread may call it.
    static Bitmap fromPng(std::string_view bytes);
    /// The same picture always gives the same bytes.
    std::string toPng() const;

    /// 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
};

}  // namespace platform

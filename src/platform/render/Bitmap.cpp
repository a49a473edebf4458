/*
 * Holds pixels and converts them from and to PNG through libpng's simplified interface. `fromPng`
 * and `toPng` each keep the library's state in a `PngImage`, whose destructor frees it and whose
 * `require` turns a failed call into an exception. Single pixels go through `offsetOf`, which
 * checks the coordinates.
 */
#include "platform/render/Bitmap.h"

#include <stdexcept>

#include <png.h>

namespace platform {

namespace {

/// libpng's description of a picture, released on every way out.
struct PngImage : png_image {
    // libpng demands its version number and zeros elsewhere before the first call.
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    // libpng's calls return 0 on failure and leave the reason in `message`.
    void require(int succeeded) const {
        if (!succeeded) throw std::runtime_error(std::string("Bad PNG: ") + message);
    }
};

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("No such pixel");
    // Widened before multiplying, so that large pictures do not overflow `int`. In a picture 10
    // wide, (3, 2) is pixel 23 and starts at byte 92.
    return (static_cast<std::size_t>(y) * bitmap.width + x) * Bitmap::BYTES_PER_PIXEL;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t argb)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL) {
    // The vector already starts out as zeros.
    if (argb == 0) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) setPixel(x, y, argb);
    }
}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    PngImage image;
    image.require(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // take up memory.
    if (image.width > MAX_SIDE || image.height > MAX_SIDE) throw std::runtime_error("Bad PNG: too large");
    // Must be set between the two reading calls: it makes libpng convert greyscale, palettes and
    // the like to the four bytes a pixel that `Bitmap` holds.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    image.require(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

std::string Bitmap::toPng() const {
    PngImage image;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // unfiltered rows: a larger file, but quicker to write and to read
    // An upper bound that needs no trial run. The writing call replaces `size` with the true
    // length, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    image.require(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    const std::uint8_t* rgba = &pixels[offsetOf(*this, x, y)];
    return std::uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    std::uint8_t* rgba = &pixels[offsetOf(*this, x, y)];
    // The shifts follow the order in memory: 0xFF102030 is stored as 10, 20, 30, FF.
    for (const int shift : {16, 8, 0, 24}) *rgba++ = static_cast<std::uint8_t>(argb >> shift);
}

}  // namespace platform

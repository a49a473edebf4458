/*
 * Decodes a picture's cached PNG into a bitmap that is one border larger on each side, from which
 * row() hands out a cutout's bytes together with the pixels next to it.
 */
#include "bake/pictures/BorderedPixels.h"

#include <algorithm>
#include <cstring>

#include "bake/pictures/PictureCache.h"

namespace bake {

using platform::Bitmap;

namespace {

constexpr int BORDER = Cutout::BORDER;
constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;

}  // namespace

BorderedPixels::BorderedPixels(const Picture& picture, const PictureCache& cache)
    : bitmap_(picture.rendered.width + 2 * BORDER, picture.rendered.height + 2 * BORDER) {
    const auto plain = Bitmap::fromPng(cache.png(picture.rendered));
    const int rim = picture.frame ? BORDER : 0;
    for (int y = -rim; y < plain.height + rim; ++y) {
        // With a frame, y runs one past both ends; clamping makes row -1 a copy of row 0, and the
        // side copies below then fill the corners too.
        const auto* from = &plain.pixels[std::clamp(y, 0, plain.height - 1) * plain.width * PIXEL];
        auto* to = &bitmap_.pixels[((BORDER + y) * bitmap_.width + BORDER) * PIXEL];
        std::memcpy(to, from, plain.width * PIXEL);
        if (rim == 0) continue;
        std::memcpy(to - PIXEL, from, PIXEL);
        std::memcpy(to + plain.width * PIXEL, from + (plain.width - 1) * PIXEL, PIXEL);
    }
}

std::string_view BorderedPixels::row(const Cutout& cutout, int y) const {
    // The column needs no BORDER added, since cutout.x in the bitmap already lies one border left
    // of the cutout. The view points into bitmap_.
    const auto* first = &bitmap_.pixels[((BORDER + cutout.y + y) * bitmap_.width + cutout.x) * PIXEL];
    return {reinterpret_cast<const char*>(first), static_cast<std::size_t>(cutout.width + 2 * BORDER) * PIXEL};
}

}  // namespace bake

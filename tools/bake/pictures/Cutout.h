#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "bake/pictures/Picture.h"

namespace bake {

/// A rectangle of a rendered picture, in its pixels.
struct Cutout {
    /// Filtering reads this far beyond the edges, so a cutout is always stored and compared with its surroundings.
    static constexpr int BORDER = 1;

    const Picture* picture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;

    static Cutout whole(const Picture& picture) {
        return {&picture, 0, 0, picture.rendered.width, picture.rendered.height};
    }

    /// The same for the same part of pictures that look the same.
    std::string name() const {
        return fmt::format("{} {} {} {} {}", picture->rendered.pixelDigest, x, y, width, height);
    }
    /// What it takes of a page.
    int storedPixels() const { return (width + 2 * BORDER) * (height + 2 * BORDER); }
};

using Cutouts = std::vector<Cutout>;

/// The whole of each picture that is not empty.
inline Cutouts cutoutsOf(const std::vector<PicturePtr>& pictures) {
    Cutouts cutouts;
    for (const auto& picture : pictures) {
        if (!picture->isEmpty()) cutouts.push_back(Cutout::whole(*picture));
    }
    return cutouts;
}

}  // namespace bake

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bake/base/SourceError.h"
#include "platform/geom/Rectangle.h"

namespace bake {

/// One bitmap to be: its recipe and, once the PictureCache has rendered it, its place and size.
struct Picture {
    enum class Tint { None, Hovered, Pressed, Locked };

    /// The longest side: an atlas page less the border around the picture.
    static constexpr int MAX_SIDE = 2046;

    std::string svg;  ///< the content of an <svg>, in design pixels
    std::optional<platform::Rectangle> frame;
    double resolution = 1;  ///< pixels to a design pixel
    Tint tint = Tint::None;
    Location where;

    struct Rendered {
        int x = 0, y = 0, width = 0, height = 0;  ///< pixels
        std::string pixelDigest;                  ///< the same for pictures that look the same
        std::string key;                          ///< its name in the cache
    } rendered;

    bool isEmpty() const { return rendered.width == 0; }
    /// In design pixels.
    platform::Rectangle bounds() const {
        return {rendered.x / resolution, rendered.y / resolution, rendered.width / resolution,
                rendered.height / resolution};
    }
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace bake

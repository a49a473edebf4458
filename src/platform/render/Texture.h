#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"

namespace platform {

class TextureStorage;

/// A picture that can be drawn: a whole sheet, a region of one, or a patchwork of regions.
///
/// Its pixels travel to the GPU when it is first drawn, so making one needs no GL and any thread may do it.
/// They last as long as any texture of the sheet does, unless the sheet's owner disposes it sooner.
class Texture {
public:
    /// A region of a sheet, and the place of its top left corner in the texture. Both are in pixels.
    struct Patch {
        std::shared_ptr<TextureStorage> sheet;
        Rectangle region;
        Point position;

        Rectangle area() const { return {position.x, position.y, region.width, region.height}; }
    };

    /// `size` is in pixels. The patches do not overlap, and what none covers is clear.
    Texture(std::vector<Patch> patches, Point size, double scale);
    /// All of a sheet.
    explicit Texture(const std::shared_ptr<TextureStorage>& sheet, double scale = 1);

    /// `scale` is pixels per design pixel: a sheet of 200 pixels at scale 2 measures 100.
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1, bool mipmaps = false);
    /// From a KTX 1 file holding ETC2. Throws `std::runtime_error` for anything else.
    static std::shared_ptr<Texture> fromCompressed(std::string_view ktx, double scale = 1, bool mipmaps = false);
    /// A region of `parent`, in the parent's design pixels. The region's own scale is `scale` times the parent's.
    static std::shared_ptr<Texture> fromTexture(const Texture& parent, const Rectangle& region, double scale = 1);

    /// In design pixels.
    double width() const { return size_.x / scale_; }
    double height() const { return size_.y / scale_; }
    double scale() const { return scale_; }

    /// Frees the pixels of its sheets now, in memory and on the GPU. Every texture cut from them draws nothing from
    /// then on. For the frame thread; a second call does nothing.
    void dispose();

    /// The decoded size of all the sheets that exist and are not disposed.
    static std::size_t totalBytes();

    Point pixelSize() const { return size_; }
    const std::vector<Patch>& patches() const { return patches_; }
    /// The same picture, cut so that patches meet only corner to corner. Drawn at a slant, a corner in the middle of
    /// another patch's edge is rounded off that edge, and stray pixels show through the crack. For the drawing thread.
    const std::vector<Patch>& meshedPatches() const;

private:
    std::vector<Patch> patches_;
    mutable std::vector<Patch> meshedPatches_;
    Point size_;
    double scale_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform

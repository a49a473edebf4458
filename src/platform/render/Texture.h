#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"

namespace platform {

class TextureStorage;

/// A picture that can be drawn: a whole sheet, or a region of one.
///
/// Its pixels travel to the GPU when it is first drawn, so making one needs no GL and any thread may do it.
/// They last as long as any texture of the sheet does; there is nothing to dispose.
class Texture {
public:
    /// `scale` is pixels per design pixel: a sheet of 200 pixels at scale 2 measures 100.
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1, bool mipmaps = false);
    /// From a KTX 1 file holding ETC2. Throws `std::runtime_error` for anything else.
    static std::shared_ptr<Texture> fromCompressed(std::string_view ktx, double scale = 1, bool mipmaps = false);
    /// A region of `parent`, in the parent's design pixels. The region's own scale is `scale` times the parent's.
    static std::shared_ptr<Texture> fromTexture(const Texture& parent, const Rectangle& region, double scale = 1);

    /// In design pixels.
    double width() const { return region_.width / scale_; }
    double height() const { return region_.height / scale_; }
    double scale() const { return scale_; }

    /// The decoded size of all the sheets that exist.
    static std::size_t totalBytes();

    // For the renderer.
    Texture(std::shared_ptr<TextureStorage> storage, const Rectangle& region, double scale);
    TextureStorage& storage() const { return *storage_; }
    /// In the sheet's pixels.
    const Rectangle& region() const { return region_; }

private:
    std::shared_ptr<TextureStorage> storage_;
    Rectangle region_;
    double scale_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform

#pragma once

#include <utility>

#include "platform/render/Bitmap.h"

namespace reel {

/// A decoded picture.
class LoadedImage {
public:
    explicit LoadedImage(platform::Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    const platform::Bitmap& bitmapData() const { return bitmap_; }
    /// Hands the pixels over, and is empty from then on.
    platform::Bitmap unload() { return std::exchange(bitmap_, {}); }

private:
    platform::Bitmap bitmap_;
};

}  // namespace reel

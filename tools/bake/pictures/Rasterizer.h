#pragma once

#include "bake/pictures/Picture.h"
#include "platform/render/Bitmap.h"

namespace bake {

/// Pixels, and where their top left corner lies in the drawing.
struct Raster {
    int x = 0;
    int y = 0;
    platform::Bitmap bitmap;
};

/// Draws a picture, cut to its frame or else to its ink; without either the bitmap is empty. Any thread may call it.
Raster rasterize(const Picture& picture);

}  // namespace bake

#pragma once

#include "platform/render/Bitmap.h"

namespace platform {

/// The white picture from which the glyphs of `BitmapFont::builtIn()` are cut, for drawing them without the GPU.
Bitmap builtInFontSheet();

}  // namespace platform

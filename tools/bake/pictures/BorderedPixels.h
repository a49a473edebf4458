#pragma once

#include <string_view>

#include "bake/pictures/Cutout.h"
#include "platform/render/Bitmap.h"

namespace bake {

class PictureCache;

/// The pixels of a rendered picture as a page holds them, with a border all round. That is clear, but a framed picture
/// repeats its rim into it, so that tiles and stretched bars keep hard edges.
class BorderedPixels {
public:
    BorderedPixels(const Picture& picture, const PictureCache& cache);

    /// The bytes of a cutout's row `y`, from border to border. The rows of the border may be asked for too.
    std::string_view row(const Cutout& cutout, int y) const;

private:
    platform::Bitmap bitmap_;
};

}  // namespace bake

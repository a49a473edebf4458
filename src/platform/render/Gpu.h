#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace platform {

class TextureStorage;

/// Everything that is asked of OpenGL ES, besides keeping sheets. A `Window` must exist while it does.
class Gpu {
public:
    using Sheet = std::shared_ptr<TextureStorage>;
    /// An alpha above 1 thickens what it colours.
    using Tint = Color;

    /// Throws `std::runtime_error` if there is no usable GL.
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// Clears the window to `background` and draws a list that is measured in its pixels.
    void drawToWindow(const DrawList& list, int width, int height, std::uint32_t background);
    /// The same picture, in memory.
    Bitmap drawToBitmap(const DrawList& list, int width, int height, std::uint32_t background);
    /// A new sheet that shows `area` of the list's space.
    Sheet drawToSheet(const DrawList& list, const Rectangle& area, int width, int height);
    /// The same, over what a sheet already holds.
    void drawOnSheet(const DrawList& list, const Rectangle& area, TextureStorage& sheet);

    /// Keeps of `sheet` only what `mask`, a sheet of the same area, covers.
    void applyMask(TextureStorage& sheet, TextureStorage& mask);
    /// A new sheet: `source` blurred along one axis, by `sigma` of the new sheet's pixels on that axis.
    /// With a tint only the shape is kept, in that colour.
    Sheet blur(TextureStorage& source, int width, int height, Point sigma, const std::optional<Tint>& tint);

    /// Since the last time it was asked.
    int takeDrawCalls();
    /// The names of the errors that GL has flagged since it was last asked, such as "GL_INVALID_ENUM". Asking waits
    /// for the GPU to catch up.
    std::vector<std::string> takeErrors();

private:
    /// Directs drawing into `sheet`.
    void target(TextureStorage& sheet);
    /// `isUpsideDown` for the window, whose rows count from the bottom.
    void drawList(const DrawList& list, const Rectangle& area, Point pixels, bool isUpsideDown);
    void drawQuads(const Corners* quads, std::size_t count);
    /// Stretches the current texture over the whole target.
    void cover(unsigned program);

    unsigned quadProgram_ = 0;
    unsigned blurProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace platform

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/BlendMode.h"

namespace platform {

class TextureStorage;

/// A corner of a quad as the GPU reads it: where it lies, where it is on its sheet, and its tint.
struct Vertex {
    float x, y;
    float u, v;
    std::array<std::uint8_t, 4> color;  ///< premultiplied
};

/// Top left, top right, bottom left, bottom right.
using Corners = std::array<Vertex, 4>;

/// Textured quads in drawing order, gathered into batches that each take one draw call. It needs no GL.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<TextureStorage> sheet;
        BlendMode blendMode;
        std::optional<Rectangle> clip;
        std::vector<Corners> quads;
        Rectangle bounds;
    };

    /// A quad that lies outside `clip`, or on a disposed sheet, is dropped. One may join an earlier batch if it
    /// overlaps nothing drawn since.
    void add(const Corners& quad, TextureStorage& sheet, BlendMode blendMode, const std::optional<Rectangle>& clip);

    const std::vector<Batch>& batches() const { return batches_; }
    bool isEmpty() const { return batches_.empty(); }
    Rectangle bounds() const;
    /// Equal for lists that draw the same picture in the same way.
    std::uint64_t fingerprint() const;

private:
    std::vector<Batch> batches_;
};

}  // namespace platform

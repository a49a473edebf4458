#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/geom/Matrix.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/FilterCache.h"
#include "platform/render/Gpu.h"
#include "platform/render/Texture.h"

namespace platform {

class DisplayObject;

/// Walks the display list and records it as a `DrawList`, which goes to the GPU in one piece at the end
/// of the frame. Only filters and masks draw before that, into sheets of their own.
class Renderer {
    struct State {
        Matrix matrix;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        std::optional<Rectangle> clip;
    };

public:
    /// Undoes, when it ends, whatever was changed since it began.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { state_ = saved_; }

    private:
        friend class Renderer;
        Scope(State& state, const State& next) : state_(state), saved_(std::exchange(state, next)) {}

        State& state_;
        State saved_;
    };

    Renderer();

    // For `DisplayObject::render()`. Everything is measured in the space of the object being drawn.
    /// A child, with its placement, alpha, blend mode and filter.
    void draw(DisplayObject& object);
    void fill(const Rectangle& area, std::uint32_t color) { drawTexture(*white_, area, color); }
    void drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t color = 0xFFFFFF);
    /// `placement` says where the unit square lies.
    void drawTexture(const Texture& texture, const Matrix& placement, const Color& color);
    Scope clip(const std::optional<Rectangle>& area);
    Scope transform(const Matrix& matrix);

    /// Takes down what `paint` draws instead of drawing it.
    template <class Paint>
    DrawList record(Paint paint) {
        const Scope scope(state_, {.blendMode = state_.blendMode});
        DrawList outer = std::exchange(list_, {});
        paint();
        return std::exchange(list_, std::move(outer));
    }
    void replay(const DrawList& list);
    void drawMasked(const DrawList& content, const DrawList& mask);

    // Each of these ends a frame that was recorded in the screen's pixels.
    void finishToWindow(Point size, std::uint32_t background);
    Bitmap finishToBitmap(Point size, std::uint32_t background);
    /// Of the frame finished last, those for filters and masks included.
    int drawCalls() const { return drawCalls_; }
    /// See `Gpu::takeErrors()`.
    std::vector<std::string> takeGpuErrors() { return gpu_.takeErrors(); }

private:
    void drawFiltered(DisplayObject& object);
    std::optional<Rectangle> narrowedClip(const std::optional<Rectangle>& area) const;
    void endFrame();

    Gpu gpu_;
    FilterCache filters_{gpu_};
    TexturePtr white_;
    State state_;
    DrawList list_;
    int drawCalls_ = 0;
};

}  // namespace platform

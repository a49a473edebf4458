/*
 * Draws a picture's SVG with librsvg onto a cairo surface and returns the part that matters as
 * pixels with straight alpha. draw() chooses the area: a frame is cut exactly, while a free
 * drawing is measured, rendered with a margin and cut to its ink. Areas are in pixels of the
 * scaled drawing, and Canvas converts them to positions on its surface. rasterize() then checks
 * the size and applies the tint.
 */
#include "bake/pictures/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include <librsvg/rsvg.h>

namespace bake {

using platform::Bitmap;
using platform::Rectangle;

namespace {

/// Design pixels around the shapes for what filters add, and around a frame for what they draw in from outside it.
constexpr double MARGIN = 32;
// Pixels. The limit also ends the search in draw(), which enlarges the canvas step by step.
constexpr double MAX_CANVAS_SIDE = 6000;
/// Fainter pixels than this are not worth their room at the rim of a glow.
constexpr std::uint32_t MIN_INK_ALPHA = 3;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes over the error: the message is copied before the error is freed.
[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw SourceError(picture.where, "{}", message);
}

// Grows an area to whole pixels. The slack absorbs rounding errors: a right edge at 10.0004 gives
// 10, not 11.
Rectangle roundedOut(const Rectangle& area) {
    constexpr double SLACK = 1e-3;
    return Rectangle::fromEdges(std::floor(area.x + SLACK), std::floor(area.y + SLACK), std::ceil(area.right() - SLACK),
                                std::ceil(area.bottom() - SLACK));
}

// The canvas is in pixels. SVG applies the scale to the shapes first and the translation after it,
// so the offset is not scaled; a canvas that begins at x = -32 moves the drawing 32 pixels to the
// right.
Handle load(const Picture& picture, const Rectangle& canvas) {
    const auto document = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Play" font-weight="bold">)svg"
        R"svg(<g transform="translate({} {}) scale({})">{}</g></svg>)svg",
        canvas.width, canvas.height, -canvas.x, -canvas.y, picture.resolution, picture.svg);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    if (!handle) fail(picture, error);
    return handle;
}

/// The pixels that the shapes cover, without what filters add.
Rectangle measure(const Picture& picture) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    // The 1 x 1 canvas at the origin neither shifts the drawing nor matters for its extent,
    // because nothing is rendered here.
    const auto handle = load(picture, {0, 0, 1, 1});
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error)) {
        fail(picture, error);
    }
    return roundedOut({ink.x, ink.y, ink.width, ink.height});
}

/// A rendered area of a drawing.
class Canvas {
public:
    Canvas(const Picture& picture, const Rectangle& area) : area_(area), surface_(nullptr, cairo_surface_destroy) {
        // Checked before the surface is created, so that an oversized drawing ends in an error
        // that names its source.
        if (std::max(area.width, area.height) > MAX_CANVAS_SIDE) {
            throw SourceError(picture.where, "the drawing spreads over {} x {} pixels", area.width, area.height);
        }
        surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface_.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, area.width, area.height};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(load(picture, area).get(), cairo.get(), &viewport, &error)) {
            fail(picture, error);
        }
        // Cairo requires this before the pixels are read directly.
        cairo_surface_flush(surface_.get());
    }

    /// Empty if nothing shows.
    Rectangle ink() const {
        const int width = area_.width, height = area_.height;
        // Right and bottom are exclusive, so right stays 0 only if no pixel had enough alpha.
        int left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            const auto* pixels = row(y);
            for (int x = 0; x < width; ++x) {
                if (pixels[x] >> 24 < MIN_INK_ALPHA) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        return right == 0 ? Rectangle() : Rectangle::fromEdges(left, top, right, bottom).translated(area_.x, area_.y);
    }

    // The part is in the drawing's coordinates and must lie within the canvas. An empty part gives
    // an empty bitmap without reading a row.
    Raster cut(const Rectangle& part) const {
        Raster raster{static_cast<int>(part.x), static_cast<int>(part.y), Bitmap(part.width, part.height)};
        auto* out = raster.bitmap.pixels.data();
        for (int y = 0; y < raster.bitmap.height; ++y) {
            const auto* pixels = row(part.y - area_.y + y) + static_cast<int>(part.x - area_.x);
            for (int x = 0; x < raster.bitmap.width; ++x) {
                const std::uint32_t alpha = pixels[x] >> 24;
                // Cairo packs a pixel as alpha, red, green and blue from the top byte down, with
                // the colours multiplied by alpha. Dividing undoes that, rounded to nearest: 64 at
                // alpha 128 becomes (64 * 255 + 64) / 128 = 128. Clear pixels get 0, which also
                // avoids a division by zero.
                for (const int shift : {16, 8, 0}) {
                    const std::uint32_t premultiplied = pixels[x] >> shift & 0xFF;
                    *out++ = alpha == 0 ? 0 : std::min((premultiplied * 255 + alpha / 2) / alpha, 255U);
                }
                *out++ = alpha;
            }
        }
        return raster;
    }

private:
    // The stride is in bytes and may exceed the width, so it is added before the cast.
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                      y * cairo_image_surface_get_stride(surface_.get()));
    }

    Rectangle area_;
    Surface surface_;
};

Raster draw(const Picture& picture) {
    const double scale = picture.resolution;
    double margin = std::ceil(MARGIN * scale);
    if (const auto& frame = picture.frame) {
        const auto area = roundedOut({frame->x * scale, frame->y * scale, frame->width * scale, frame->height * scale});
        // The margin is rendered and then cut away, so that filters at the frame's edge can draw
        // on what lies outside it.
        return Canvas(picture, area.inflated(margin, margin)).cut(area);
    }

    const auto shapes = measure(picture);
    if (shapes.isEmpty()) return {};
    // Filters can reach beyond any fixed margin. Ink on the outermost pixels may go on outside, so
    // the drawing is repeated with three times the margin. At resolution 1 a shape 100 pixels wide
    // gets canvases of 164, 292, 676, 1828 and 5284 pixels; the next would be 15652, and Canvas
    // throws.
    for (;; margin *= 3) {
        const auto area = shapes.inflated(margin, margin);
        const Canvas canvas(picture, area);
        const auto ink = canvas.ink();
        const auto inside = area.inflated(-1, -1);
        if (ink.isEmpty() || ink.intersection(inside) == ink) return canvas.cut(ink);
    }
}

/// Brightens for a hover, darkens for a press, and leaves a locked button dim and nearly grey.
void applyTint(Bitmap& bitmap, Picture::Tint tint) {
    using enum Picture::Tint;
    if (tint == None) return;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::BYTES_PER_PIXEL) {
        // Three bytes are the colour; alpha, the fourth, stays as it is.
        const std::span color(&bitmap.pixels[i], 3);
        const double gray = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2];
        for (auto& channel : color) {
            // A channel of 100 becomes 126 when hovered and 78 when pressed. When locked, a
            // channel of 200 in a pixel with gray 100 becomes 60 + 16 = 76. Only hovering can
            // exceed 255, as 230 does with 274.2, hence the limit below.
            const double tinted = tint == Hovered   ? channel * 1.14 + 12
                                  : tint == Pressed ? channel * 0.78
                                                    : gray * 0.6 + channel * 0.08;
            channel = static_cast<std::uint8_t>(std::min(tinted, 255.0));
        }
    }
}

}  // namespace

Raster rasterize(const Picture& picture) {
    auto raster = draw(picture);
    // The size is known only after the cut, since the canvas with its margin may well be larger
    // than a picture is allowed to be.
    if (std::max(raster.bitmap.width, raster.bitmap.height) > Picture::MAX_SIDE) {
        throw SourceError(picture.where, "the picture is {} x {} pixels, and a side may have {}", raster.bitmap.width,
                          raster.bitmap.height, Picture::MAX_SIDE);
    }
    applyTint(raster.bitmap, picture.tint);
    return raster;
}

}  // namespace bake

/*
 * Turns drawing calls into quads in the target's pixels by running them through one current state
 * of matrix, alpha, blend mode and clip. draw() changes that state for an object and what it
 * renders, and scopes put it back, so nesting follows the call stack. Filtered content is first
 * recorded with a fresh matrix, full alpha and no clip, then comes back as a texture or through
 * replay(), which applies the state of that moment. The finish calls hand the list to the GPU and
 * then empty it for the next frame.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextureStorage.h"

namespace platform {

namespace {

// In pixels. Content that would need more is rendered at this side and stretched, which costs
// sharpness but not placement.
constexpr double MAX_MASK_SIDE = 2048;

// Caps at 1 and rounds to the nearest step, so 0.5 becomes 127.5 + 0.5 = 128. The comparison sends
// negative numbers and NaN to 0.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>((share > 0 ? std::min(share, 1.0F) : 0) * 255 + 0.5F);  // NOLINT: never negative
}

Vertex vertexAt(Point position, double u, double v, std::array<std::uint8_t, 4> color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(u),
            static_cast<float>(v), color};
}

// Texture coordinates are shares of the sheet, not of the texture: a region from 64 to 128 on a
// sheet 256 wide runs from 0.25 to 0.5.
Corners cornersOf(const Texture::Patch& patch, const Matrix& matrix, std::array<std::uint8_t, 4> color) {
    const Rectangle uv = Matrix::scaling(1.0 / patch.sheet->width(), 1.0 / patch.sheet->height()).apply(patch.region);
    const Rectangle area = patch.area();
    return {vertexAt(matrix.apply(Point{area.left(), area.top()}), uv.left(), uv.top(), color),
            vertexAt(matrix.apply(Point{area.right(), area.top()}), uv.right(), uv.top(), color),
            vertexAt(matrix.apply(Point{area.left(), area.bottom()}), uv.left(), uv.bottom(), color),
            vertexAt(matrix.apply(Point{area.right(), area.bottom()}), uv.right(), uv.bottom(), color)};
}

// A quarter turn counts as slanted too, which only means more quads for the same picture. The sine
// of half a turn comes out near 1e-16, so comparing with 0 would not do.
bool isSlanted(const Matrix& matrix) {
    constexpr double ROUNDING = 1e-9;  // of the sine of half a turn
    return std::abs(matrix.b) + std::abs(matrix.c) > ROUNDING;
}

}  // namespace

// One white pixel takes on any tint, so fill() can share the path of textures.
Renderer::Renderer() : white_(Texture::fromBitmap(Bitmap(1, 1, 0xFFFFFFFF))) {}

void Renderer::draw(DisplayObject& object) {
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0) return;
    // The scope saves the whole state, so the alpha and blend mode changed below are undone with
    // the matrix. Alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25.
    const Scope scope = transform(object.transformationMatrix());
    state_.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Auto) state_.blendMode = object.blendMode();
    object.filter() ? drawFiltered(object) : object.render(*this);
}

void Renderer::drawFiltered(DisplayObject& object) {
    // This calls render() because draw() would apply the placement a second time and come back
    // here without end.
    const DrawList content = record([&] { object.render(*this); });
    if (content.isEmpty()) return;
    const auto& picture = filters_.pictureOf(content, *object.filter());
    drawTexture(picture.texture, picture.area);
    // Replayed after the picture, so that the unfiltered content lies on top of it.
    if (object.filter()->isBehind() && !object.filter()->isFused()) replay(content);
}

void Renderer::drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t color) {
    drawTexture(texture, Matrix{area.width, 0, 0, area.height, area.x, area.y}, colorOf(color));
}

void Renderer::drawTexture(const Texture& texture, const Matrix& placement, const Color& color) {
    // With premultiplied colours, adding is normal blending that covers nothing; so both share their batches.
    const bool isAdded = state_.blendMode == BlendMode::Add;
    const float alpha = std::clamp(color[3], 0.0F, 1.0F) * static_cast<float>(state_.alpha);
    const auto tinted = [&](float channel) { return toByte(std::min(channel, 1.0F) * alpha); };
    // Premultiplied: full red at alpha 0.5 gives 128, 0, 0, 128, or 128, 0, 0, 0 when it is added.
    const std::array bytes{tinted(color[0]), tinted(color[1]), tinted(color[2]), toByte(isAdded ? 0 : alpha)};
    if (bytes == decltype(bytes){}) return;

    const Point size = texture.pixelSize();
    // Applied from left to right: the texture's pixels shrink to the unit square, move to their
    // placement, then to the target.
    const Matrix matrix = Matrix::scaling(1 / size.x, 1 / size.y).then(placement).then(state_.matrix);
    for (const auto& patch : isSlanted(matrix) ? texture.meshedPatches() : texture.patches()) {
        list_.add(cornersOf(patch, matrix, bytes), *patch.sheet, isAdded ? BlendMode::Normal : state_.blendMode,
                  state_.clip);
    }
}

Renderer::Scope Renderer::clip(const std::optional<Rectangle>& area) {
    return {state_, {state_.matrix, state_.alpha, state_.blendMode, narrowedClip(area)}};
}

Renderer::Scope Renderer::transform(const Matrix& matrix) {
    return {state_, {matrix.then(state_.matrix), state_.alpha, state_.blendMode, state_.clip}};
}

// The clip is stored with the matrix already applied, so it still holds when a nested transform()
// changes the matrix. Without an area the current clip stays.
std::optional<Rectangle> Renderer::narrowedClip(const std::optional<Rectangle>& area) const {
    if (!area) return state_.clip;
    const Rectangle placed = state_.matrix.apply(*area);
    return state_.clip ? state_.clip->intersection(placed) : placed;
}

void Renderer::replay(const DrawList& list) {
    for (const auto& batch : list.batches()) {
        const auto clip = narrowedClip(batch.clip);
        for (Corners quad : batch.quads) {
            // All four corners get the first one's colour. It is premultiplied, so alpha scales
            // every channel alike, and an added quad, whose alpha is 0, stays additive.
            auto color = quad[0].color;
            for (auto& channel : color) channel = static_cast<std::uint8_t>(std::lround(channel * state_.alpha));
            for (auto& corner : quad) {
                corner = vertexAt(state_.matrix.apply(Point{corner.x, corner.y}), corner.u, corner.v, color);
            }
            list_.add(quad, *batch.sheet, batch.blendMode, clip);
        }
    }
}

void Renderer::drawMasked(const DrawList& content, const DrawList& mask) {
    const Rectangle area = content.bounds().intersection(mask.bounds());
    if (area.isEmpty()) return;
    // The determinant is the growth in area, so its root is the growth in length, whatever the
    // rotation. At a scale of 2 it is 4, and 100 units get 200 pixels.
    const double pixelsPerUnit = std::sqrt(std::abs(state_.matrix.determinant()));
    const auto pixels = [&](double length) {
        return static_cast<int>(std::clamp(std::ceil(length * pixelsPerUnit), 1.0, MAX_MASK_SIDE));
    };
    const int width = pixels(area.width);
    const int height = pixels(area.height);

    // Both sheets show the same area at the same size, so mask and content match pixel for pixel.
    const auto sheet = gpu_.drawToSheet(content, area, width, height);
    gpu_.applyMask(*sheet, *gpu_.drawToSheet(mask, area, width, height));
    drawTexture(Texture(sheet), area);
}

void Renderer::finishToWindow(Point size, std::uint32_t background) {
    gpu_.drawToWindow(list_, static_cast<int>(size.x), static_cast<int>(size.y), background);
    endFrame();
}

Bitmap Renderer::finishToBitmap(Point size, std::uint32_t background) {
    Bitmap bitmap = gpu_.drawToBitmap(list_, static_cast<int>(size.x), static_cast<int>(size.y), background);
    endFrame();
    return bitmap;
}

void Renderer::endFrame() {
    list_ = {};
    filters_.endFrame();
    drawCalls_ = gpu_.takeDrawCalls();
}

}  // namespace platform

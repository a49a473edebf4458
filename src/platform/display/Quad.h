#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour, with its top left corner at the origin.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF) : size_{width, height}, color_(color) {}

    /// 0xRRGGBB. An image's texture is multiplied by it.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(area()); }
    void render(Renderer& renderer) override;

    /// In the quad's own space.
    Rectangle area() const { return {0, 0, size_.x, size_.y}; }

protected:
    void resize(Point size) { size_ = size; }

private:
    Point size_;
    std::uint32_t color_;
};

}  // namespace platform

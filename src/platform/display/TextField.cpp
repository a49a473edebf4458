#include "platform/display/TextField.h"

#include <limits>

#include "platform/display/TextLayout.h"
#include "platform/render/Renderer.h"

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : box_{width, height}, text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize), color_(color) {}

const TextLayout& TextField::layout() const {
    if (!isLayoutStale_) return *layout_;
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const bool growsWide = autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::BothDirections;
    const bool growsTall = autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::BothDirections;
    auto font = BitmapFont::find(fontName_);
    if (!font) font = BitmapFont::builtIn();

    const TextLayout::Style style{
        .font = font,
        .fontSize = fontSize_ > 0 ? fontSize_ : font->size(),
        .box = {growsWide ? UNLIMITED : box_.x, growsTall ? UNLIMITED : box_.y},
        .hAlign = hAlign_,
        .vAlign = vAlign_,
        .shrinksToFit = isAutoScaled_,
    };
    layout_ = std::make_shared<TextLayout>(text_, style);
    isLayoutStale_ = false;
    return *layout_;
}

Rectangle TextField::textBounds() const {
    return layout().textBounds;
}

bool TextField::isTruncated() const {
    return layout().isTruncated;
}

Rectangle TextField::boundsUnder(const Matrix& matrix) const {
    const Point box = autoSize_ == AutoSize::None ? box_ : layout().box;
    return matrix.apply(Rectangle{0, 0, box.x, box.y});
}

void TextField::render(Renderer& renderer) {
    for (const auto& glyph : layout().glyphs) renderer.drawTexture(*glyph.texture, glyph.area, color_);
    if (!hasBorder_) return;
    const auto [width, height] = layout().box;
    for (const Rectangle edge :
         {Rectangle{0, 0, width, 1}, {0, height - 1, width, 1}, {0, 0, 1, height}, {width - 1, 0, 1, height}}) {
        renderer.fill(edge, color_);
    }
}

}  // namespace platform

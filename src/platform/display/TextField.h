#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

struct TextLayout;

/// The directions in which a field's box follows its text.
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

/// UTF-8 text in a bitmap font, wrapped into a box whose top left corner is the origin.
/// Lines that do not fit are left out, but never the first one. It starts out centred both ways.
class TextField : public DisplayObject {
public:
    /// As a font size: the size that the font was made for.
    static constexpr double NATIVE_SIZE = -1;

    TextField(double width, double height, std::string text, std::string fontName = {}, double fontSize = 12,
              std::uint32_t color = 0x000000);

    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name) { change(fontName_, std::move(name)); }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { change(fontSize_, size); }
    /// The glyphs are multiplied by it.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign align) { change(hAlign_, align); }
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign align) { change(vAlign_, align); }
    /// Shrinks the font until all of the text fits.
    bool autoScale() const { return isAutoScaled_; }
    void setAutoScale(bool autoScale) { change(isAutoScaled_, autoScale); }
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize) { change(autoSize_, autoSize); }
    /// A hairline around the box, in the text's colour.
    void setBorder(bool hasBorder) { hasBorder_ = hasBorder; }

    /// These size the box, not the glyphs.
    void setWidth(double width) override { change(box_.x, width); }
    void setHeight(double height) override { change(box_.y, height); }

    /// What the lines cover, in the field's own space.
    Rectangle textBounds() const;
    /// Whether some of the text is left out for want of room, or of a glyph.
    bool isTruncated() const;

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Renderer& renderer) override;

private:
    template <class Value>
    void change(Value& field, Value value) {
        if (field == value) return;
        field = std::move(value);
        isLayoutStale_ = true;
    }
    const TextLayout& layout() const;

    Point box_;
    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    AutoSize autoSize_ = AutoSize::None;
    bool isAutoScaled_ = false;
    bool hasBorder_ = false;
    mutable bool isLayoutStale_ = true;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace platform

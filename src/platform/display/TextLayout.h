#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A text broken into lines and placed in a box, glyph by glyph.
struct TextLayout {
    struct Style {
        std::shared_ptr<const BitmapFont> font;
        double fontSize;
        Point box;  ///< a side that is infinite follows the text
        HAlign hAlign;
        VAlign vAlign;
        bool shrinksToFit;
    };
    struct PlacedGlyph {
        const Texture* texture;
        Rectangle area;
    };

    TextLayout(std::string_view utf8, const Style& style);

    std::shared_ptr<const BitmapFont> font;  ///< it owns the glyphs' textures
    std::vector<PlacedGlyph> glyphs;
    Point box;
    Rectangle textBounds;
    bool isTruncated = false;
};

}  // namespace platform

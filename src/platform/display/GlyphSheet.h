#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/display/BitmapFont.h"
#include "platform/render/Bitmap.h"

namespace platform {

/// The glyphs of every character of a few texts, drawn without the GPU on one sheet: from the game's typeface where it
/// has them, from a font of the desktop that has them otherwise, and else as a box that shows the character's code, as
/// desktops do. No character is left out, so that a path quoted in a message can be found. It is made for one message
/// at a time: looking through the desktop's fonts takes a moment, and the typeface's own `BitmapFont::builtIn()` stays
/// as small as the game needs it.
class GlyphSheet {
public:
    enum class Source { Typeface, DesktopFont, StandIn };

    /// `texts` are UTF-8; `size` is in pixels to the em.
    GlyphSheet(std::initializer_list<std::string_view> texts, int size);

    /// Its glyphs are cut from `sheet()`.
    const std::shared_ptr<BitmapFont>& font() const { return font_; }
    /// White but for glyphs in colour.
    const Bitmap& sheet() const { return sheet_; }
    /// Where each character's glyph comes from. Control characters, which no text shows, have none.
    const std::unordered_map<char32_t, Source>& sources() const { return sources_; }

private:
    Bitmap sheet_;
    std::shared_ptr<BitmapFont> font_;
    std::unordered_map<char32_t, Source> sources_;
};

}  // namespace platform

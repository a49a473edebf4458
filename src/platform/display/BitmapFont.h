#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace platform {

/// Glyphs cut from one texture, and the registry by which text fields find them.
class BitmapFont {
public:
    /// All measures are design pixels at the font's own size.
    struct Glyph {
        TexturePtr texture;  ///< null for a blank
        Point offset;        ///< from the pen, which runs along the top of the line
        double advance = 0;
        std::map<char32_t, double> kerningAfter;  ///< by the character before
    };

    /// `xml` is `<font><info face size/><common lineHeight base/><chars><char id x y width height xoffset
    /// yoffset xadvance/>…</chars><kernings><kerning first second amount/>…</kernings></font>`, measured in
    /// the texture's pixels. Throws `std::runtime_error` if it is not.
    BitmapFont(const TexturePtr& texture, std::string_view xml);
    BitmapFont(std::string name, double size, double lineHeight, std::unordered_map<char32_t, Glyph> glyphs);

    const std::string& name() const { return name_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// Null if the font lacks the character.
    const Glyph* glyph(char32_t character) const;

    /// Under its own name if `name` is empty. It replaces an earlier font of that name.
    static void registerFont(std::shared_ptr<BitmapFont> font, std::string_view name = {});
    /// Null if none is registered under `name`.
    static std::shared_ptr<BitmapFont> find(std::string_view name);
    static void unregisterAll();
    /// A plain sans-serif that is part of the program. It stands in for every font that is not registered.
    static std::shared_ptr<BitmapFont> builtIn();

private:
    std::string name_;
    double size_ = 0;
    double lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform

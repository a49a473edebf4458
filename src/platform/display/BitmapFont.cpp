/*
 * Builds fonts from a texture and its XML, or from finished glyphs, and keeps them in a registry
 * by name. The XML constructor converts each measure to design pixels, cuts out one texture per
 * character and then adds the kerning. Lookups return null for what they don't find, which leaves
 * the fallback to the caller. The registry shares ownership, so a replaced or unregistered font
 * lives on while someone holds it.
 */
#include "platform/display/BitmapFont.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace platform {

namespace {

// `std::less<>` lets `find()` search by `string_view` without building a string.
std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> registry;

}  // namespace

BitmapFont::BitmapFont(const TexturePtr& texture, std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const auto font = document.child("font");
    const auto measure = [&](pugi::xml_node node, const char* attribute) {
        // 80 pixels in a texture of scale 2 are 40 design pixels. A missing attribute reads as 0.
        return node.attribute(attribute).as_double() / texture->scale();
    };

    name_ = font.child("info").attribute("face").value();
    size_ = measure(font.child("info"), "size");
    lineHeight_ = measure(font.child("common"), "lineHeight");
    // XML without a `font` element also ends here, since its measures are all 0. The negated form
    // rejects NaN too.
    if (!(size_ > 0 && lineHeight_ > 0)) throw std::runtime_error("The font's XML gives no size and line height");

    for (const auto node : font.child("chars").children("char")) {
        const Rectangle region{measure(node, "x"), measure(node, "y"), measure(node, "width"), measure(node, "height")};
        // A blank such as the space has an empty region: it gets no texture but still moves the
        // pen.
        glyphs_[node.attribute("id").as_uint()] = {
            .texture = region.isEmpty() ? nullptr : Texture::fromTexture(*texture, region),
            .offset = {measure(node, "xoffset"), measure(node, "yoffset")},
            .advance = measure(node, "xadvance"),
        };
    }
    // This must follow the glyphs, because a pair is stored with its second character. Pairs whose
    // second character is not in the font are dropped.
    for (const auto node : font.child("kernings").children("kerning")) {
        const auto second = glyphs_.find(node.attribute("second").as_uint());
        if (second == glyphs_.end()) continue;
        second->second.kerningAfter[node.attribute("first").as_uint()] = measure(node, "amount");
    }
}

BitmapFont::BitmapFont(std::string name, double size, double lineHeight, std::unordered_map<char32_t, Glyph> glyphs)
    : name_(std::move(name)), size_(size), lineHeight_(lineHeight), glyphs_(std::move(glyphs)) {}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
}

void BitmapFont::registerFont(std::shared_ptr<BitmapFont> font, std::string_view name) {
    // The key is a copy made before `font` is moved from, as the name may come from the font
    // itself.
    const std::string key(name.empty() ? font->name() : name);
    registry[key] = std::move(font);
}

std::shared_ptr<BitmapFont> BitmapFont::find(std::string_view name) {
    const auto found = registry.find(name);
    return found != registry.end() ? found->second : nullptr;
}

void BitmapFont::unregisterAll() {
    registry.clear();
}

}  // namespace platform

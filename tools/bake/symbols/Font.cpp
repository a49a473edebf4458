/*
 * Bakes a font into one sheet of glyph pictures and an XML table that says where each glyph lies
 * and how far it advances. The constructor expands the source anew for each character and cuts a
 * picture from it, while the measures of lines and advances come from the typeface through
 * FreeType. bake() then renders these pictures, packs them into an atlas and writes the table,
 * with the measures multiplied by the pictures' resolution.
 */
#include "bake/symbols/Font.h"

#include <charconv>
#include <cmath>

#include <freetype/freetype.h>

#include "bake/base/Text.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/PictureCache.h"
#include "bake/symbols/PieceCutter.h"

namespace bake {

namespace {

/// The measures of the game's typeface, as fractions of its size.
class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, TYPEFACE_FILE, 0, &face_) != 0) {
            throw std::runtime_error("Cannot read " TYPEFACE_FILE);
        }
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    // This also releases the faces opened from the library, so the face needs no call of its own.
    ~Typeface() { FT_Done_FreeType(library_); }

    double ascent() const { return fraction(face_->ascender); }
    // FreeType gives the descender as a negative number below the baseline, so subtracting it adds
    // its depth.
    double lineHeight() const { return fraction(face_->ascender - face_->descender); }

    /// Nothing if the typeface lacks the character.
    std::optional<double> advance(char32_t character) const {
        const auto glyph = FT_Get_Char_Index(face_, character);
        // Index 0 is FreeType's answer for a missing character. Loading without scale keeps the
        // advance in font units, as fraction() expects.
        if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
        return fraction(face_->glyph->advance.x);
    }

private:
    double fraction(double units) const { return units / face_->units_per_EM; }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

/// From hexadecimal codes and ranges, such as "20-7E D7".
std::vector<char32_t> charactersOf(const Element& font) {
    const auto code = [&](std::string_view digits) {
        // Sixteen bits limit codes to FFFF. A larger one makes from_chars report an error and is
        // refused, as is a word with anything after its digits.
        std::uint16_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            throw SourceError(font.where, "\"{}\" is not a character's code", digits);
        }
        return char32_t{value};
    };
    std::vector<char32_t> characters;
    for (const auto& range : split(font.require("characters"))) {
        // For a single code find() gives npos, and npos + 1 wraps to 0, so the whole word serves
        // as both first and last.
        const auto last = code(range.substr(range.find('-') + 1));
        for (auto each = code(range.substr(0, range.find('-'))); each <= last; ++each) characters.push_back(each);
    }
    return characters;
}

// Three bytes are enough because charactersOf() yields nothing above FFFF. For D7 the first byte
// is C0 | 3 = C3 and the second 80 | 17 = 97.
std::string utf8(char32_t character) {
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | (character >> shift & 0x3F)); };
    if (character < 0x80) return {static_cast<char>(character)};
    if (character < 0x800) return {static_cast<char>(0xC0 | character >> 6), tail(0)};
    return {static_cast<char>(0xE0 | character >> 12), tail(6), tail(0)};
}

}  // namespace

Font::Font(const Element& source, Expander& expander) : name_(source.require("id")), where_(source.where) {
    const auto drawn = [&](char32_t character) {
        // at() throws if the source's condition leaves no element. If the source loops, only the
        // first round counts.
        auto font = expander.expand(source, {{"char", utf8(character)}}).at(0);
        font.attributes["font-size"] = font.require("size");
        return Element{.tag = "g", .attributes = font.attributes, .children = font.children, .where = font.where};
    };
    // Any character would do here. This copy only serves to read the worked-out attributes, such
    // as the size and the list of characters.
    const auto font = drawn(' ');
    const Typeface typeface;
    size_ = font.getNumber("size", 0);
    ascent_ = std::round(typeface.ascent() * size_);
    lineHeight_ = std::round(typeface.lineHeight() * size_);

    for (const char32_t character : charactersOf(font)) {
        // A character that the typeface lacks is left out of the font without an error.
        if (const auto advance = typeface.advance(character)) {
            glyphs_[character] = {PieceCutter(expander).cut(drawn(character)).picture,
                                  std::round(*advance * size_ + font.getNumber("spacing", 0))};
        }
    }
    // bake() reads the resolution from the first picture, so there has to be one.
    if (glyphs_.empty() || !glyphs_.begin()->second.picture) throw SourceError(where_, "the font has no glyphs");
}

Font::Baked Font::bake(PictureCache& cache, Problems& problems) const {
    std::vector<PicturePtr> pictures;
    for (const auto& [character, glyph] : glyphs_) pictures.push_back(glyph.picture);
    // Has to come before the loop below, which reads the rendered extent of each glyph.
    cache.render(pictures, problems);
    const Atlas atlas({cutoutsOf(pictures)}, cache);
    // The table's entries name no page, so a second one could not be referred to.
    if (atlas.pages().size() != 1) throw SourceError(where_, "the glyphs must fill exactly one page");

    const double scale = pictures.front()->resolution;
    auto xml = fmt::format("<font><info face=\"{}\" size=\"{}\"/><common lineHeight=\"{}\" base=\"{}\"/><chars>\n",
                           name_, size_ * scale, lineHeight_ * scale, ascent_ * scale);
    for (const auto& [character, glyph] : glyphs_) {
        const auto& ink = glyph.picture->rendered;
        // A blank such as the space has no place in the atlas. It gets a default one and still
        // keeps its advance.
        const auto place = glyph.picture->isEmpty() ? Atlas::Place() : atlas.placeOf(*glyph.picture);
        // The extent of the ink is already in pixels, so only the font's own measures are scaled.
        // Adding the ascent makes y count from the top of the line: an ink.y of -40 with an ascent
        // of 30 at scale 2 gives 20.
        xml += fmt::format(
            "<char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
            "xadvance=\"{}\"/>\n",
            static_cast<int>(character), place.x, place.y, ink.width, ink.height, ink.x, ink.y + ascent_ * scale,
            glyph.advance * scale);
    }

    const Picture sheet{.resolution = scale, .where = where_, .rendered = atlas.pages().front()};
    return {{.kind = Piece::Kind::Picture, .name = name_, .where = where_, .picture = std::make_shared<Picture>(sheet)},
            xml + "</chars></font>\n"};
}

}  // namespace bake

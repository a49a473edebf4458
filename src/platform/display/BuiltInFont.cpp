/*
 * Draws the printable ASCII characters of the embedded typeface onto one sheet and makes a bitmap
 * font of them. `drawSheet()` rasterises the outlines and records where each glyph landed, and
 * `makeFont()` turns those records into regions, offsets and advances. `BitmapFont::builtIn()`
 * does this work when it is first asked and then shares the result.
 */
#include "platform/display/BuiltInFont.h"

#include <array>

#include <stb_truetype.h>

#include "platform/display/BitmapFont.h"
#include "platform/system/EmbeddedFiles.h"

namespace platform {

EmbeddedFiles builtInFontFiles();

namespace {

constexpr int FONT_SIZE = 40;
constexpr int SHEET_SIDE = 512;
constexpr int GLYPH_SPACING = 3;
constexpr char32_t FIRST_CHARACTER = U' ';
// Both ends count: 126 - 32 + 1 = 95.
constexpr int CHARACTER_COUNT = U'~' - FIRST_CHARACTER + 1;

using Packing = std::array<stbtt_packedchar, CHARACTER_COUNT>;

/// Draws the glyphs in white, and says in `packing` where each lies.
Bitmap drawSheet(Packing& packing) {
    const auto* outlines = reinterpret_cast<const unsigned char*>(builtInTypeface().data());
    std::vector<unsigned char> coverage(SHEET_SIDE * SHEET_SIDE);
    stbtt_pack_context packer;
    // The spacing keeps a glyph's neighbours from showing at its edges when the sheet is drawn
    // scaled.
    stbtt_PackBegin(&packer, coverage.data(), SHEET_SIDE, SHEET_SIDE, 0, GLYPH_SPACING, nullptr);
    // `STBTT_POINT_SIZE` makes 40 the size of the em, which the ascent and line height, given in
    // ems, rely on.
    stbtt_PackFontRange(&packer, outlines, 0, STBTT_POINT_SIZE(FONT_SIZE), FIRST_CHARACTER, CHARACTER_COUNT,
                        packing.data());
    stbtt_PackEnd(&packer);

    Bitmap sheet(SHEET_SIDE, SHEET_SIDE, 0xFFFFFFFF);
    // Only the fourth byte takes the coverage; the colour stays white up to the softest edge.
    for (std::size_t i = 0; i < coverage.size(); ++i) sheet.pixels[i * Bitmap::BYTES_PER_PIXEL + 3] = coverage[i];
    return sheet;
}

std::shared_ptr<BitmapFont> makeFont() {
    Packing packing{};
    const auto sheet = Texture::fromBitmap(drawSheet(packing), 1, true);
    std::unordered_map<char32_t, BitmapFont::Glyph> glyphs;
    // The entries lie in character order, so counting along gives each its character.
    for (char32_t character = FIRST_CHARACTER; const auto& packed : packing) {
        const auto region = Rectangle::fromEdges(packed.x0, packed.y0, packed.x1, packed.y1);
        // stb_truetype measures `yoff` from the baseline, negative upward, while a glyph's offset
        // starts at the top of the line: -28 becomes -28 + 0.94 * 40 = 9.6.
        glyphs[character++] = {
            .texture = region.isEmpty() ? nullptr : Texture::fromTexture(*sheet, region),
            .offset = {packed.xoff, packed.yoff + BUILT_IN_ASCENT * FONT_SIZE},
            .advance = packed.xadvance,
        };
    }
    return std::make_shared<BitmapFont>("sans", FONT_SIZE, BUILT_IN_LINE_HEIGHT * FONT_SIZE, std::move(glyphs));
}

}  // namespace

std::string_view builtInTypeface() {
    // Takes the first embedded file, so there must be one.
    return builtInFontFiles().begin()->bytes;
}

std::shared_ptr<BitmapFont> BitmapFont::builtIn() {
    // A weak pointer lets the sheet go with its last user; the next call draws it again.
    static std::weak_ptr<BitmapFont> inUse;
    auto font = inUse.lock();
    if (!font) inUse = font = makeFont();
    return font;
}

}  // namespace platform

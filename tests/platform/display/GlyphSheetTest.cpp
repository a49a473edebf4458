/*
 * Builds glyph sheets from fixed texts while a chosen set of desktop fonts is in force, then
 * checks where each glyph came from and what was drawn for it. The font choice is made before the
 * sheet in each scope, because the sheet picks its glyphs as it is built. Pictures are cut out of
 * the sheet through the font's own glyph regions, so a wrong region shows up as a wrong picture.
 */
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/display/GlyphSheet.h"
#include "support/ChosenFonts.h"

namespace platform {
namespace {

using korvath::test::ChosenFonts;
using Source = GlyphSheet::Source;

constexpr int SIZE = 40;  ///< px to the em

/// The part of the sheet that shows `character`.
Bitmap pictureOf(const GlyphSheet& glyphs, char32_t character) {
    // The character needs a glyph with a texture; a space has none and would be a null dereference
    // here. The region is used directly as pixel coordinates on the sheet.
    const auto region = glyphs.font()->glyph(character)->texture->patches().front().region;
    Bitmap picture(static_cast<int>(region.width), static_cast<int>(region.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.setPixel(x, y,
                             glyphs.sheet().pixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y));
        }
    }
    return picture;
}

std::string codeOf(char32_t character) {
    // Pads to four digits but lets longer codes grow: U+00E9, U+1F600.
    return fmt::format("U+{:04X}", static_cast<std::uint32_t>(character));
}

// Ink that is white at whatever opacity does not count as colour, and neither do fully transparent
// pixels. So 0x80FFFFFF is passed over, while 0xFFFFCC00 makes the answer true.
bool isInColor(const Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto argb = picture.pixel(x, y);
            if (argb >> 24 != 0 && (argb & 0xFFFFFF) != 0xFFFFFF) return true;
        }
    }
    return false;
}

// Each character that the texts hold has a glyph with ink, whichever fonts the desktop has.
TEST(GlyphSheetTest, TakesEachGlyphFromTheTypefaceElseFromADesktopFontThatHasItElseFromAStandIn) {
    // Together the texts mix accented Latin, Chinese, Cyrillic, Greek, an emoji and U+E000. The
    // last is a private-use code, to which Unicode assigns no character.
    const std::string texts[]{"Cannot read '/home/joueur/测试/é/défectueuse'", "Ошибка λάθος \U0001F600 \uE000"};
    // A case lists just the characters whose source it cares about; the loop over the sheet's own
    // sources covers the rest.
    const struct {
        const char* desktop;
        std::vector<std::filesystem::path> fonts;
        std::map<char32_t, Source> sources;
    } cases[]{
        {"with fonts for CJK and emoji",
         {ChosenFonts::CJK, ChosenFonts::COLOR_EMOJI},
         {{U'C', Source::Typeface},
          {U'é', Source::Typeface},
          {U'ш', Source::Typeface},
          {U'λ', Source::Typeface},
          {U'测', Source::DesktopFont},
          {U'试', Source::DesktopFont},
          {U'\U0001F600', Source::DesktopFont},
          {U'\uE000', Source::StandIn}}},
        {"with no fonts", {}, {{U'é', Source::Typeface}, {U'测', Source::StandIn}, {U'\U0001F600', Source::StandIn}}},
    };
    for (const auto& [desktop, fonts, sources] : cases) {
        // Declared ahead of the sheet, so the choice also lasts until the sheet is destroyed.
        const ChosenFonts chosen(fonts);
        const GlyphSheet glyphs({texts[0], texts[1]}, SIZE);
        for (const auto& [character, source] : sources) {
            EXPECT_EQ(glyphs.sources().at(character), source) << desktop << ": " << codeOf(character);
        }
        // A space has a glyph, for its advance, but nothing to draw.
        EXPECT_EQ(glyphs.font()->glyph(U' ')->texture, nullptr);
        for (const auto& [character, source] : glyphs.sources()) {
            if (character == U' ') continue;
            const auto* glyph = glyphs.font()->glyph(character);
            // Stops at the first missing glyph, since the picture taken below would follow a null
            // pointer.
            ASSERT_TRUE(glyph && glyph->texture && glyph->advance > 0) << desktop << ": " << codeOf(character);
        }
        // A font of colour bitmaps only, at a size of its own.
        if (glyphs.sources().at(U'\U0001F600') == Source::DesktopFont) {
            const auto emoji = pictureOf(glyphs, U'\U0001F600');
            EXPECT_TRUE(isInColor(emoji));
            // SIZE / 4 is 10, so heights from 30 to 50 pass; a bitmap left at a very different
            // native size would not.
            EXPECT_NEAR(emoji.height, SIZE, SIZE / 4);
        }
    }
}

TEST(GlyphSheetTest, AStandInSaysWhichCharacterItStandsFor) {
    const ChosenFonts none({});
    // Chosen to differ in one place at a time: E000 and E001 in the last digit, E010 in the one
    // before it, while 1E000 ends in the same four digits as E000. A picture that dropped leading
    // digits would make those two alike.
    const std::u32string_view characters = U"\uE000\uE001\uE010\U0001E000\U0010FFFD";
    const GlyphSheet glyphs({"\uE000\uE001\uE010\U0001E000\U0010FFFD"}, SIZE);
    std::vector<Bitmap> pictures;
    for (const char32_t character : characters) {
        ASSERT_EQ(glyphs.sources().at(character), Source::StandIn);
        pictures.push_back(pictureOf(glyphs, character));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a picture with itself: ten pairs for
        // five characters.
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_NE(pictures[i].pixels, pictures[j].pixels) << codeOf(characters[i]) << ", " << codeOf(characters[j]);
        }
    }
    // Codes above FFFF have six digits, in three columns.
    EXPECT_GT(pictures[3].width, pictures[0].width);
}

}  // namespace
}  // namespace platform

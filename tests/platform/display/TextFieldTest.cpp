/*
 * Lays out short texts in a 60 by 60 field with a made-up bitmap font whose measures are round
 * numbers, so each expected rectangle can be worked out by hand. The fixture registers the font
 * for each test and unregisters it afterwards, because the registry is shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

/// At its size of 10 every character is 10 wide, "ab" only 18, and a line is 20 high. The sheet is at scale 2. It has
/// two characters of Chinese, "测" and "试".
constexpr std::string_view FONT_XML = R"(<font><info face="block" size="20"/><common lineHeight="40"/><chars>
    <char id="32" xadvance="20"/><char id="97" width="16" height="16" xadvance="20"/>
    <char id="98" width="16" height="16" xadvance="20"/><char id="8364" width="16" height="16" xadvance="20"/>
    <char id="27979" width="16" height="16" xadvance="20"/><char id="35797" width="16" height="16" xadvance="20"/>
    </chars><kernings><kerning first="97" second="98" amount="-4"/></kernings></font>)";

class Text : public testing::Test {
protected:
    // Members are built before this body runs, so the field names its font before that font is
    // registered and has to look it up later.
    Text() { BitmapFont::registerFont(std::make_shared<BitmapFont>(Texture::fromBitmap(Bitmap(16, 16), 2), FONT_XML)); }
    ~Text() override { BitmapFont::unregisterAll(); }

    TextField field{60, 60, "", "block", TextField::NATIVE_SIZE};
};

TEST_F(Text, WrapsAndIsPlacedInItsBox) {
    const struct {
        // The text is centred by default: "ab" is 18 by 20, so it starts at (60 - 18) / 2 = 21 and
        // (60 - 20) / 2 = 20. A line holds six characters: "aaa aaaa" breaks at its space, and
        // eight letters without one split into six and two. "\r\n" is a single break and an empty
        // line keeps its height. A fourth line does not fit and is reported as truncation, as is
        // the broken UTF-8 sequence.
        const char* text;
        Rectangle covered;
        bool isTruncated;
    } cases[] = {
        {"ab", {21, 20, 18, 20}, false},           {"aaa aa", {0, 20, 60, 20}, false},
        {"aaa aaaa", {10, 10, 40, 40}, false},     {"aaaaaaaa", {0, 10, 60, 40}, false},
        {"a\r\n\naa", {20, 0, 20, 60}, false},     {"a\na\na\naaaa", {25, 0, 10, 60}, true},
        {"\u20AC\u20AC", {20, 20, 20, 20}, false}, {"a\xE2\x82z", {25, 20, 10, 20}, true},
    };
    for (const auto& [text, covered, isTruncated] : cases) {
        field.setText(text);
        EXPECT_EQ(field.textBounds(), covered) << text;
        EXPECT_EQ(field.isTruncated(), isTruncated) << text;
    }
    field.setText("aa");
    field.setHAlign(HAlign::Right);
    field.setVAlign(VAlign::Top);
    EXPECT_EQ(field.textBounds(), (Rectangle{40, 0, 20, 20}));
}

TEST_F(Text, ShrinksRatherThanSplitAWordOrGrowsItsBox) {
    field.setText("aaaaaaaaaaaa");
    field.setAutoScale(true);
    // Twelve letters need 120, so the size is halved rather than the word split: 60 by 10, centred
    // at y = 25.
    EXPECT_EQ(field.textBounds(), (Rectangle{0, 25, 60, 10}));
    // Written without spaces, it may break between any two characters.
    field.setText("测试测试测试测试测试测试");
    // Twelve characters go on two lines of six at full size, so nothing shrinks.
    EXPECT_EQ(field.textBounds(), (Rectangle{0, 10, 60, 40}));

    field.setAutoScale(false);
    field.setAutoSize(AutoSize::Vertical);
    // The width stays at 60 and the height follows the two lines; with both directions free, the
    // text goes on one line of 120.
    EXPECT_EQ(field.bounds(), (Rectangle{0, 0, 60, 40}));
    field.setAutoSize(AutoSize::BothDirections);
    EXPECT_EQ(field.bounds(), (Rectangle{0, 0, 120, 20}));
}

}  // namespace
}  // namespace platform

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/system/Console.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Text from a damaged file must neither drive the terminal nor cut the message short.
TEST(Console, AQuoteShowsEveryByteVisiblyAndAllCharactersAsTheyAre) {
    const std::pair<std::string, std::string> cases[]{
        {"korv_ui.zip", "korv_ui.zip"},
        {"Яна ✓ 😀 back\\slash", "Яна ✓ 😀 back\\slash"},
        {"2\0 but"s, "2\\x00 but"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"a\nb\tc\rd\x7f", "a\\nb\\tc\\rd\\x7f"},
        {"\xC2\x9B"
         "2J \xC2\xA0",
         "\\u009b2J \xC2\xA0"},  // the control that some terminals take for ESC [
        {"\xFF\xFE", "\\xff\\xfe"},
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
        {"\xE2\x9C", "\\xe2\\x9c"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(excerpt(text), shown) << text;
}

TEST(Console, AQuoteIsCutWhereACharacterOrAnEscapeBegins) {
    EXPECT_EQ(excerpt(std::string(70, 'a'), 60), fmt::format("{:a<60}...", ""));
    EXPECT_EQ(excerpt("ab\x1b"
                      "cd",
                      5),
              "ab...");
    EXPECT_EQ(excerpt("abc✓d", 5), "abc...");
    EXPECT_EQ(excerpt("abc✓", 6), "abc✓");
}

// A quoted "2\u202egnp.exe" reads as "2exe.png" on a terminal or in a box; the characters beside each range are
// ordinary, and some of them (the joiner in emoji, the paragraph separator) belong in text that is shown.
TEST(Console, ACharacterThatTurnsTheTextAroundIsEscapedInAQuoteAndInALine) {
    const std::pair<std::string, std::string> cases[]{
        {"2\u202egnp.exe", "2\\u202egnp.exe"},
        {"\u061b\u061c\u061d", "\u061b\\u061c\u061d"},
        {"\u200d\u200e\u200f\u2010", "\u200d\\u200e\\u200f\u2010"},
        {"\u2029\u202a\u202b\u202c\u202d\u202e\u202f", "\u2029\\u202a\\u202b\\u202c\\u202d\\u202e\u202f"},
        {"\u2065\u2066\u2067\u2068\u2069\u206a", "\u2065\\u2066\\u2067\\u2068\\u2069\u206a"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(excerpt(text), shown);
        EXPECT_EQ(printable(text), shown);
    }
    // The escape counts whole against the limit, and is left out whole.
    EXPECT_EQ(excerpt("ab\u202ecd", 7), "ab...");
    EXPECT_EQ(excerpt("ab\u202ecd", 8), "ab\\u202e...");
}

TEST(Console, ALineKeepsItsBreaksAndTabsAndShowsWhatAQuoteWouldHave) {
    EXPECT_EQ(printable("a\nb\tc\x1b[2J\0\xFF"s), "a\nb\tc\\x1b[2J\\x00\\xff");
    const auto quoted = fmt::format("Zip is version {}", excerpt("2\0\x9b\n"s));
    EXPECT_EQ(printable(quoted), quoted);
}

}  // namespace
}  // namespace platform

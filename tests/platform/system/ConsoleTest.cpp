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

TEST(Console, ALineKeepsItsBreaksAndTabsAndShowsWhatAQuoteWouldHave) {
    EXPECT_EQ(printable("a\nb\tc\x1b[2J\0\xFF"s), "a\nb\tc\\x1b[2J\\x00\\xff");
    const auto quoted = fmt::format("Zip is version {}", excerpt("2\0\x9b\n"s));
    EXPECT_EQ(printable(quoted), quoted);
}

}  // namespace
}  // namespace platform

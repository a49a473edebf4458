/*
 * Checks the random helpers under a fixed seed, so that the counts and strings repeat from run to
 * run.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/system/Random.h"
#include "utils/Utils.h"

namespace korvath {
namespace {

TEST(Utils, RandomRangesIncludeBothEndsEvenly) {
    platform::Random::seed(1);
    std::map<int, int> counts;
    for (int i = 0; i < 30'000; ++i) ++counts[Utils::randRange(3, 5)];
    EXPECT_EQ(counts.size(), 3u);
    // Three values share 30,000 draws, so each is expected 10,000 times; 400 is about five
    // standard deviations.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10'000, 400) << value;
    EXPECT_EQ(Utils::randRange(0, 0), 0);
}

TEST(Utils, RandomStringsDrawFromLettersAndDigits) {
    platform::Random::seed(1);
    const std::string text = Utils::generateRandomString(5'000);
    EXPECT_EQ(text.size(), 5'000u);
    // Equal sets mean that every allowed character turned up and no other did.
    EXPECT_EQ(std::set(text.begin(), text.end()),
              std::set(Utils::LETTERS_AND_DIGITS.begin(), Utils::LETTERS_AND_DIGITS.end()));
    EXPECT_EQ(Utils::generateRandomString().size(), 1u);
    EXPECT_EQ(Utils::generateRandomString(3, "q"), "qqq");
}

}  // namespace
}  // namespace korvath

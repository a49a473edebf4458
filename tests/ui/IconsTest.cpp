/*
 * Checks that the interface library holds exactly one image for each row of the achievement and
 * post tables and for the skills after the first, so a missing or doubled picture is reported by
 * its name.
 */
#include <ranges>

#include <gtest/gtest.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "reel/display/Library.h"
#include "support/GameHarness.h"

namespace korvath::test {
namespace {

TEST(Icons, EveryAchievementPostAndSkillHasItsPicture) {
    const GameHarness game;
    const auto images = Vars::libraryUI->imageSymbols();
    const auto expectImage = [&](std::string_view id) { EXPECT_EQ(std::ranges::count(images, id), 1) << id; };

    const std::string medal = "achiev_icon_";
    for (const auto& row : Config::ACHIEVEMENTS) expectImage(medal + std::string(row.id));
    for (const auto& row : Config::FACEBOOK_POSTS) expectImage(medal + std::string(row.id));
    // Skills name their icon themselves, without the prefix; the first row is left out.
    for (const auto& row : Config::CHAR_SKILLS | std::views::drop(1)) expectImage(row.iconName);
}

}  // namespace
}  // namespace korvath::test

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "support/autopilot/Campaigner.h"
#include "ui/UIController.h"
#include "ui/results/UIEndGame.h"

namespace korvath::test {
namespace {

/// Plays from a new profile on, prints how it went, and returns the winning attempts. It stops at a mission not won.
std::vector<Attempt> playUpTo(GameHarness& game, int lastMission) {
    Campaigner campaigner(game);
    std::vector<Attempt> wins;
    fmt::print("{}tries\n", Attempt::heading());
    for (int mission = 1; mission <= lastMission; ++mission) {
        const auto tries = campaigner.playMission();
        fmt::print("{}{:5}\n", tries.back().describe(), tries.size());
        EXPECT_EQ(tries.back().mission, mission);
        if (!tries.back().isWon()) break;
        wins.push_back(tries.back());
    }
    return wins;
}

int starsSpentOn(int level) {
    return level * (level + 1) / 2 - 1;
}

void expectOnlyEarnedStarsSpent() {
    const Crew crew = Crew::selected();
    EXPECT_EQ(starsSpentOn(crew.heroLevel) + starsSpentOn(crew.companionLevel) + Vars::player->starsAvailable,
              Vars::player->starsCollected);
}

/// Other tests fly with the usual crew, which therefore must not be stronger than one that was earned.
void expectUsualCrewWithinReach(const Attempt& win) {
    const Crew usual = Crew::usualFor(win.mission);
    EXPECT_GE(win.crew.heroLevel, usual.heroLevel) << win.describe();
    EXPECT_GE(win.crew.companionLevel, usual.companionLevel) << win.describe();
}

TEST(Campaign, TheFirstChapterLeadsToTheSecond) {
    GameHarness game;
    ASSERT_EQ(playUpTo(game, Config::LEVELS_PER_CHAPTER).size(), Config::LEVELS_PER_CHAPTER);
    EXPECT_EQ(game.textOf("ui_sm_txt_missionnumber"), "MISSION 7");
    expectOnlyEarnedStarsSpent();
}

class LongCampaign : public testing::TestWithParam<Screen> {};

TEST_P(LongCampaign, IsFinishedByPlayingAndNotByWaiting) {
    GameHarness game(HarnessOptions::on(GetParam()));
    const auto wins = playUpTo(game, Config::LEVELS_COUNT);
    ASSERT_EQ(wins.size(), Config::LEVELS_COUNT);
    EXPECT_EQ(UIController::stack.back(), UIController::endGame);
    expectOnlyEarnedStarsSpent();

    for (const Attempt& win : wins) {
        expectUsualCrewWithinReach(win);
        // The first five missions are a school, and forgiving.
        if (win.mission < Config::LEVELS_PER_CHAPTER) continue;
        const Attempt idle = Attempt::rehearse(game, win.mission, win.crew, HANDS_OFF);
        EXPECT_FALSE(idle.isWon()) << idle.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(, LongCampaign, testing::Values(Screen::Wide, Screen::Tablet));

}  // namespace
}  // namespace korvath::test

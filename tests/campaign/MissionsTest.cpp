/*
 * Lets the autopilot fly missions to prove that they can be won by a novice, by particular heroes
 * and with particular companions. One helper repeats an attempt until it succeeds and otherwise
 * explains the failures; the tests vary the crew, the reflexes and the screen around it. Another
 * test starts the missions without playing them, to see which monsters they hold.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "support/GameHarness.h"
#include "support/autopilot/Attempt.h"

namespace korvath::test {
namespace {

// The last mission of a chapter has the boss: with 6 to a chapter, missions 6, 12 and so on.
bool hasBoss(int mission) {
    return mission % Config::LEVELS_PER_CHAPTER == 0;
}

// One win within the permitted tries is enough. Each lost try is added as a row below the heading,
// so a failed expectation shows how close the attempts came.
testing::AssertionResult wins(GameHarness& game, int mission, const Crew& crew, Reflexes reflexes = {}) {
    auto failure = testing::AssertionFailure() << '\n' << Attempt::heading();
    for (std::size_t tries = 0; tries < Attempt::MOST_TRIES; ++tries) {
        const Attempt attempt = Attempt::rehearse(game, mission, crew, reflexes);
        if (attempt.isWon()) return testing::AssertionSuccess();
        failure << '\n' << attempt.describe();
    }
    return failure;
}

TEST(Missions, UseEveryKindOfMonsterAndNeedNoStandIns) {
    constexpr int MOST_WITH_STAND_INS = 10;
    std::set<std::string_view> unused;
    // The table's first row is skipped, as it does not count as a kind that missions must use.
    for (const auto& row : Config::ENEMY_MONSTERS_PROPS | std::views::drop(1)) unused.insert(row.id);

    GameHarness game;
    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        game.startMission(mission);
        const auto& monsters = Vars::game->monsters.list();
        for (const auto& monster : monsters) unused.erase(monster->cfg.id);
        EXPECT_EQ(Vars::game->isBoss, hasBoss(mission)) << mission;
        // A mission without a boss must have more than 10 monsters of its own; boss missions are
        // exempt.
        EXPECT_TRUE(hasBoss(mission) || monsters.length() > MOST_WITH_STAND_INS) << mission;
    }
    EXPECT_EQ(unused, std::set<std::string_view>{});
}

TEST(LongMissions, AreAllWithinReachOfANovice) {
    GameHarness game;
    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        EXPECT_TRUE(wins(game, mission, Crew::usualFor(mission), NOVICE));
    }
}

class LongHero : public testing::TestWithParam<std::string> {};

TEST_P(LongHero, WinsEveryMissionWithoutABoss) {
    GameHarness game;
    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        // Boss fights are left to the tests below, which choose the companion too.
        if (hasBoss(mission)) continue;
        EXPECT_TRUE(wins(game, mission, Crew::usualFor(mission).withHero(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(, LongHero, testing::Values("phagien", "syrinx"));

class LongBosses : public testing::TestWithParam<Screen> {};

TEST_P(LongBosses, FallToTheGunsOfHumronAndOfSyrinx) {
    GameHarness game(HarnessOptions::on(GetParam()));
    // The visible edge is read only after the crop has been applied. On the tablet it is 1366 -
    // 171 = 1195, so this also proves that the fights really use the narrower view.
    game.waitForCrop();
    ASSERT_EQ(Vars::VISIBLE_STAGE_X_RIGHT, GetParam() == Screen::Tablet ? 1195 : 1366);
    for (const BossRow& boss : Config::BOSSES_CONFIG) {
        // Sensurian deals no damage, so every weak spot has to be reached with a bullet.
        const Crew crew = Crew::usualFor(boss.level).withCompanion("sensurian");
        for (const char* hero : {"humron", "syrinx"}) EXPECT_TRUE(wins(game, boss.level, crew.withHero(hero)));
    }
}

INSTANTIATE_TEST_SUITE_P(, LongBosses, testing::Values(Screen::Wide, Screen::Tablet));

class AnyCompanion : public testing::TestWithParam<std::string> {};

TEST_P(AnyCompanion, SeesEveryBossFightThroughWithItsSpecial) {
    GameHarness game;
    for (const BossRow& boss : Config::BOSSES_CONFIG) {
        EXPECT_TRUE(wins(game, boss.level, Crew::usualFor(boss.level).withCompanion(GetParam())));
        // The game still holds the latest attempt, which is the winning one because the helper
        // stops there. A special used only in a lost try would not count.
        EXPECT_TRUE(Vars::game->achSuperPowerUsed) << boss.id;
    }
}

INSTANTIATE_TEST_SUITE_P(, AnyCompanion, testing::Values("blastor", "cid", "gamma9", "nero", "sutura", "sensurian"));

}  // namespace
}  // namespace korvath::test

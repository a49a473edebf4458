/*
 * Checks what a player's progress leads to: stars from experience, the price of levels, missions
 * that open, bonuses and posts. Tests often set fields directly to reach a state, then ask the
 * methods for the outcome. restart() builds a new Player from disk, so what holds after it was
 * saved, and a reference taken before it must not be used again.
 */
#include "progression/ProfileFixture.h"

namespace korvath::test {
namespace {

using PlayerTest = ProfileFixture;

constexpr double DAY_SECONDS = 24 * 60 * 60;

TEST_F(PlayerTest, EveryThresholdCrossedGivesAStarThatIsSavedAtOnce) {
    player().addExperiencePoints(19.5);
    EXPECT_EQ(player().starsCollected, 0);

    player().addExperiencePoints(180.5);  // past 20 and 80, onto 200
    // Nothing is saved by hand before this, so the stars must have reached the disk by themselves.
    restart();
    EXPECT_EQ(player().starsCollected, 3);
    EXPECT_EQ(player().starsAvailable, 3);
    // Standing right on a star gives 0.0001 instead of 0. The last star was at 200 and the next is
    // at 400, so 350 gives (350 - 200) / 200 = 0.75.
    EXPECT_EQ(player().getScaleForProgress(), 0.0001);
    EXPECT_EQ(player().getScaleForProgress(350), 0.75);

    player().addStar(2);
    EXPECT_EQ(player().starsAvailable, 5);
    EXPECT_EQ(player().getNextStarPrice(), 400);
}

TEST_F(PlayerTest, AWayToTheNextStarThatIsNotAheadCountsAsATenth) {
    player().starsCollected = -1;  // the last star and the next both lie at 0
    // The gap of 0 is replaced by 0.1, so 0.05 / 0.1 = 0.5, while 7 / 0.1 is cut to 1.
    EXPECT_DOUBLE_EQ(player().getScaleForProgress(0.05), 0.5);
    EXPECT_EQ(player().getScaleForProgress(0), 0.0001);
    EXPECT_EQ(player().getScaleForProgress(7), 1);
}

TEST_F(PlayerTest, TheShareStarComesOnceADay) {
    ASSERT_TRUE(player().canIGetStarForPost());
    player().getStarForPost();
    restart();
    EXPECT_EQ(player().starsAvailable, 1);
    EXPECT_FALSE(player().canIGetStarForPost());

    pass(DAY_SECONDS);
    EXPECT_TRUE(player().canIGetStarForPost());
}

TEST_F(PlayerTest, LevelsCostTheirNumberInStarsAndBoundThePower) {
    player().starsAvailable = 1;
    EXPECT_FALSE(player().canUpgradeSelectedChars());
    player().starsAvailable = 2;
    EXPECT_TRUE(player().canUpgradeSelectedChars());

    player().starsAvailable = 200;
    for (const auto* name : {"humron", "sutura", "nobody"}) {
        for (int i = 0; i < 12; ++i) player().upgradeLevel(name);
    }
    // Levels 2 to 10 cost 2 + 3 + ... + 10 = 54 for each of the two heroes. Nine upgrades reach
    // the top; the three beyond it, like those for "nobody", cost nothing.
    EXPECT_EQ(player().starsAvailable, 200 - 2 * 54);
    EXPECT_TRUE(player().isPowerOnMaximum());
    EXPECT_EQ(player().superPowers(), 10);
    EXPECT_FALSE(player().canUpgradeSelectedChars());
    EXPECT_EQ(player().getLevelUpPrice("nobody"), -1);

    player().setPowerLevel(0);
    player().setSuperPowers(-3);
    EXPECT_EQ(player().powerLevel(), 1);
    EXPECT_EQ(player().superPowers(), 0);
    player().currentHero()->setLevel(4);
    // The hero's level is the upper bound, so 15 becomes 4.
    player().setPowerLevel(15);
    EXPECT_EQ(player().powerLevel(), 4);
}

TEST_F(PlayerTest, EveryCharacterHasTenSkillsOfItsOwnInLevelOrder) {
    ASSERT_EQ(player().arrCharsProps.size(), 9);
    for (const auto& record : player().arrCharsProps) {
        std::string digits;
        for (const auto& skill : record->skills) {
            // Skills whose id starts with something else are passed over. The tenth ends in 0,
            // which closes the row of digits.
            if (skill.id.starts_with(record->name)) digits += skill.id.back();
        }
        EXPECT_EQ(digits, "1234567890") << record->name;
    }
}

TEST_F(PlayerTest, OnlyWinningTheLastMissionCompletesTheGame) {
    player().levelSelected = 6;
    player().currentMissionComplete();
    // Unlocking a lower mission must not take back what winning mission 6 opened.
    player().unlockMission(2);
    EXPECT_TRUE(player().isChapterPlayable(2));
    EXPECT_FALSE(player().isMissionPlayable(2, 2));

    player().levelSelected = player().levelLastUnlocked = 42;
    EXPECT_FALSE(player().isAllMissionsCompleted());
    EXPECT_FALSE(player().isMissionPlayable(7, 7));

    player().currentMissionComplete();
    EXPECT_TRUE(player().isMissionPlayable(7, 7));
    EXPECT_FALSE(player().isThereNextMission());
    EXPECT_TRUE(player().isHeWinAllGame());
    player().gameCompleted = 1;
    EXPECT_FALSE(player().isHeWinAllGame());
}

TEST_F(PlayerTest, BonusesFollowTheLevelsClockAndAchievements) {
    EXPECT_EQ(player().getScoreForSeconds(), 0);

    auto& level = enterLevel(1, {.coinMin = 5, .coinMax = 20});
    level.levelTime = 30;
    EXPECT_EQ(player().getScoreForSeconds(), 1500);
    level.levelTime = -30;
    EXPECT_EQ(player().getScoreForSeconds(), 0);

    level.initialScore = 3e9;
    level.achievementsCount = 2;
    // The level brought 505 points, and each of the 2 achievements adds a tenth of them: 101.
    // Totals this large do not fit a signed 32-bit number.
    player().experiencePoints = 3e9 + 505;
    EXPECT_EQ(player().getScoreForAchievements(), 101);
}

TEST_F(PlayerTest, APostGoesOutOnlyThroughTheGate) {
    logIn();
    player().postOnFacebook("enemy10");
    EXPECT_THAT(host->received["share"], testing::ElementsAre(testing::HasSubstr("/achiev_icon_enemy10.png::")));
    EXPECT_EQ(flushedEvents(), "cWEB_FB_POST_enemy10::1");

    BuildData::isMobile = true;
    ExternalUtils::internet_connection_exists = false;
    player().postOnFacebook();
    EXPECT_EQ(flushedEvents(), "");
}

}  // namespace
}  // namespace korvath::test

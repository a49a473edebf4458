/*
 * Drives the achievement controller through the callbacks that a game would make and checks which
 * ids each step unlocks. The fixture's helpers report kills, losses and wins, then return only the
 * ids unlocked since the previous look, so each expectation depends on the steps before it in the
 * same test. One test instead swaps in an art library with a missing symbol and expects the
 * controller's constructor to throw. Another sets the static results screen, which the fixture
 * clears when it is destroyed.
 */
#include "enemies/bosses/MonsterBossXodus.h"
#include "enemies/monsters/MonsterBufaro.h"
#include "enemies/monsters/MonsterHelus.h"
#include "enemies/monsters/MonsterHylocust.h"
#include "enemies/monsters/MonsterLegat.h"
#include "enemies/monsters/MonsterSayrix.h"
#include "enemies/monsters/MonsterSayrixSlave.h"
#include "enemies/monsters/MonsterShaggo.h"
#include "enemies/monsters/MonsterZall.h"
#include "progression/ProfileFixture.h"
#include "ui/UIController.h"
#include "ui/results/UILevelComplete.h"

namespace korvath::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class AchievementTest : public ProfileFixture {
protected:
    using Ids = std::vector<std::string>;

    ~AchievementTest() override { UIController::reset(); }

    /// What was unlocked since the last look.
    Ids news() {
        // The ids come in the order of the controller's list, not of their unlocking, which is
        // what the ElementsAre expectations rely on. An id is reported once per test, so a
        // forgotten look leaves its ids to turn up in the next helper's result.
        Ids ids;
        for (const auto& achievement : achievements().list) {
            if (achievement.unlocked && seen_.insert(achievement.id).second) ids.push_back(achievement.id);
        }
        return ids;
    }

    template <class Kind>
    Ids kill(int count) {
        // One monster is reported `count` times, so a kill here is a callback and not a fight.
        const auto monster = std::make_shared<Kind>();
        for (int i = 0; i < count; ++i) achievements().onMonsterKill(*monster);
        return news();
    }

    Ids lose(int mission) {
        enterLevel(mission).endTime = 0;
        achievements().onLevelComplete();
        return news();
    }

    Ids win(
        int mission, const std::function<void(GamePlay&)>& play = [](GamePlay&) {}) {
        // The order matters: `play` runs after the level has begun and before it is completed, so
        // the blemishes it sets are in place when the win is judged.
        auto& level = enterLevel(mission);
        achievements().onLevelBegin();
        play(level);
        // Missions 6, 12 and so on up to 42 end with a boss. It is the same kind each time, yet
        // mission 6 earns "kill_first_boss" and mission 42 "kill_kaylus", so the kind alone does
        // not decide between them.
        if (mission % 6 == 0) achievements().onBossKill(*std::make_shared<MonsterBossXodus>());
        level.endTime = 1;
        player().currentMissionComplete();
        achievements().onLevelComplete();
        return news();
    }

private:
    std::set<std::string> seen_;
};

/// Plain art that lacks one symbol, and says so as the game's libraries do.
class ArtWithout final : public reel::Library {
public:
    explicit ArtWithout(std::string missing) : missing_(std::move(missing)) {}

    std::vector<std::string> movieSymbols() const override { return {}; }
    std::vector<std::string> imageSymbols() const override { return {}; }
    // Any other id counts as present, whether or not the plain art knows it.
    bool hasSymbol(std::string_view id) const override { return id != missing_; }
    std::shared_ptr<reel::Movie> createMovie(std::string_view id) const override { return art_.createMovie(had(id)); }
    std::shared_ptr<platform::Image> createImage(std::string_view id) const override {
        return art_.createImage(had(id));
    }
    std::shared_ptr<platform::Sprite> createSprite(std::string_view id) const override {
        return art_.createSprite(had(id));
    }
    std::shared_ptr<platform::Texture> getImageTexture(std::string_view id) const override {
        return art_.getImageTexture(had(id));
    }
    std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view id) const override {
        return art_.createDisplayObject(had(id));
    }
    void dispose() override {}

private:
    // Hands the id back so that the check can wrap the argument of each create call. The message
    // quotes the id, and the start-up test looks for it there.
    std::string_view had(std::string_view id) const {
        if (!hasSymbol(id)) throw std::out_of_range(fmt::format("No such id '{}'", id));
        return id;
    }

    PlainArt art_;
    std::string missing_;
};

TEST_F(AchievementTest, AMissingIconStopsTheStartUp) {
    Vars::libraryUI = std::make_shared<ArtWithout>("achiev_icon_take_all");
    EXPECT_THAT([] { AchievementController(); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("'achiev_icon_take_all'")));
}

TEST_F(AchievementTest, EveryOneCanBeEarned) {
    for (int mission = 1; mission <= 42; ++mission) {
        // The remainder runs through 1 to 5 and then 0, so six companions take turns and each wins
        // seven of the 42 missions.
        player().selectedCompanionName = player().arrCompProps[mission % 6]->name;
        win(mission);
    }
    kill<MonsterShaggo>(5000);
    kill<MonsterZall>(1000);
    kill<MonsterHelus>(2000);
    kill<MonsterHylocust>(500);
    kill<MonsterBufaro>(1000);
    kill<MonsterLegat>(500);
    kill<MonsterSayrix>(250);
    for (int i = 0; i < 500; ++i) achievements().onSuperPowerRelease();
    while (player().starsCollected < 500) player().addExperiencePoints(150'000);
    for (const auto& record : player().arrCharsProps) {
        while (!record->isAtMaxLevel()) player().upgradeLevel(record->name);
    }

    for (const auto& achievement : achievements().list) EXPECT_TRUE(achievement.unlocked) << achievement.id;
    // The loop above would pass on an empty or shortened list; the fixed number would not.
    EXPECT_EQ(achievements().unlockedCount(), 88);
    // The upgrades are made without a look at the stars left, so a negative balance would show up
    // only here.
    EXPECT_GE(player().starsAvailable, 0);
}

TEST_F(AchievementTest, EachKindOfMonsterHasItsOwnCount) {
    enterLevel(1);
    EXPECT_THAT(kill<MonsterSayrix>(9), IsEmpty());
    EXPECT_THAT(kill<MonsterBufaro>(49), IsEmpty());
    // Slaves do not count as Sayrix: 939 of them leave "killsyrix10" to the tenth real one. The
    // kills add up to 9 + 49 + 939 + 1 + 1 + 1 = 1000, and the last brings "enemy10".
    EXPECT_THAT(kill<MonsterSayrixSlave>(939), IsEmpty());
    EXPECT_THAT(kill<MonsterSayrix>(1), ElementsAre("killsyrix10"));
    EXPECT_THAT(kill<MonsterBufaro>(1), ElementsAre("killbuffaro10"));
    EXPECT_THAT(kill<MonsterZall>(1), ElementsAre("enemy10"));
}

TEST_F(AchievementTest, EachBlemishCostsItsOwnAchievement) {
    // With 3, only the count of monsters off screen stays at zero, so that win can earn
    // "mission_kill_all" but none of the other four. With 0, everything is spoilt.
    const auto spoilAllBut = [](int spared) {
        return [spared](GamePlay& level) {
            level.achDamageReceived = spared != 1;
            level.achSuperPowerUsed = spared != 2;
            level.achMonstersOffScreenCount = spared != 3;
            level.achBonusesOffScreenCount = spared != 4;
            level.achCoinsOffScreenCount = spared != 5;
        };
    };
    // This loss keeps "mission_first_time" away from the wins in mission 1, so it appears only
    // with mission 2.
    EXPECT_THAT(lose(1), IsEmpty());
    EXPECT_THAT(win(1, spoilAllBut(0)), ElementsAre("firstmission"));
    EXPECT_THAT(win(1, spoilAllBut(1)), ElementsAre("no_damage_in_missoin"));
    EXPECT_THAT(win(1, spoilAllBut(2)), ElementsAre("mission_no_help"));
    EXPECT_THAT(win(1, spoilAllBut(3)), ElementsAre("mission_kill_all"));
    // The fifth win with the companion unchanged also brings "best_mate_sutura".
    EXPECT_THAT(win(1, spoilAllBut(4)), ElementsAre("mission_all_bonuses", "best_mate_sutura"));
    player().selectedCompanionName = "cid";
    EXPECT_THAT(win(2, spoilAllBut(5)), ElementsAre("mission_first_time", "mission_all_gold"));
}

TEST_F(AchievementTest, ALossIsRememberedForItsMissionItsChapterAndTheGame) {
    lose(6);
    // Saving and restarting makes the loss come back from the saved profile and not from memory.
    Vars::saver->save();
    restart();

    EXPECT_THAT(win(6), testing::AllOf(Contains("kill_first_boss"), Not(Contains("boss_first_time")),
                                       Not(Contains("ch_epic_win"))));
    EXPECT_THAT(win(10), Not(Contains("ch_epic_win")));
    EXPECT_THAT(win(11), ElementsAre("ch_epic_win"));
    EXPECT_THAT(win(42), UnorderedElementsAre("kill_kaylus", "boss_first_time"));
}

TEST_F(AchievementTest, ALeapInPointsEarnsOnlyTheHighestRankButEveryStarMilestone) {
    player().addExperiencePoints(2'000'000);
    // The leap skips the lower ranks, while each star milestone passed is still earned. That is
    // why the test that earns everything adds its points in steps of 150'000.
    EXPECT_THAT(news(), ElementsAre("earn1star", "earn5star", "earn25star", "earn50star", "points_received2"));
}

TEST_F(AchievementTest, AShareWaitsForTheResultsDuringALevelAndGoesOutAtOnceOtherwise) {
    player().upgradeLevel("cid");
    EXPECT_THAT(news(), UnorderedElementsAre("open_helper", "open_all_heroes", "open_all_helpers", "open_all"));
    EXPECT_EQ(host->received["share"].size(), 2);

    UIController::levelComplete = std::make_shared<UILevelComplete>();
    const auto& level = enterLevel(1);
    // Of the five calls, the repeated "enemy10" and the unknown id add nothing, which leaves a
    // count of 3. "take_all" comes after "enemy50" but does not replace it as the id to share.
    for (const auto* id : {"enemy10", "enemy50", "take_all", "enemy10", "unheard_of"}) {
        achievements().unlockAchievement(id);
    }
    EXPECT_EQ(UIController::levelComplete->shareId, "enemy50");
    EXPECT_EQ(level.achievementsCount, 3);
    // Still the two shares from before the level.
    EXPECT_EQ(host->received["share"].size(), 2);
}

}  // namespace
}  // namespace korvath::test

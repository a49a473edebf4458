/*
 * Ends levels and checks the results window: the bonus counted up into the score, the ways out,
 * the ranking and the share offer. The helper finish plays until the window opens, after which
 * numberIn and topList read what it shows. Requests to the fake server wait in game.http().pending
 * until a test answers them, oldest first, so the order of the answers decides which level a list
 * belongs to. Experience points rise while the bonus is counted, so the tests work out the
 * expected total before they let time pass.
 */
#include <fmt/format.h>

#include "config/Config.h"
#include "platform/display/Quad.h"
#include "progression/Saver.h"
#include "progression/online/ExternalUtils.h"
#include "ui/UITest.h"
#include "ui/results/UITopItem.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

class ResultsTest : public UITest {
protected:
    /// Plays up to the moment at which the results open.
    void finish(int mission, double secondsLeft) {
        startWithoutTips(1);
        player().levelSelected = mission;  // the results go by the number alone
        endLevel(secondsLeft);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(game.runUntil([this] { return game.isShowing(RESULTS); }, 3.5));
    }

    double numberIn(std::string_view field) const {
        // Thousands are set apart by spaces, at which std::stod would stop: "5 000" would be read
        // as 5.
        auto digits = game.textOf(field);
        std::erase(digits, ' ');
        return std::stod(digits);
    }

    /// Answers the request for the top list with persons "P1", "P2"… of these scores.
    void answerTopList(std::initializer_list<double> scores) {
        std::string rows;
        // The scores 9 and 8 become "1::P1||::9;;2::P2||::8;;", and 9e9 is written out in full
        // digits.
        for (int n = 1; const double score : scores) rows += fmt::format("{0}::P{0}||::{1:.0f};;", n++, score);
        // Older requests of other kinds are answered with nothing until the level's list is first
        // in the queue. If none is there, at(0) throws and the test fails instead of looping on.
        const auto isLevelTop = [](const FakeHttp::Pending& request) {
            return request.field("command") == "get_top" && request.field("level") == "1";
        };
        while (!isLevelTop(game.http().pending.at(0))) game.http().answer("");
        game.http().answer("OK<<<<>>>>" + rows);
    }

    /// The rows' names from the top down.
    Names topList() const { return textsOf("ui_lc_top_cont/ui_lb_item_txt_name"); }
};

TEST_F(ResultsTest, AWinCountsItsBonusUpAndNextLeadsToTheFollowingBriefing) {
    finish(1, 30);
    // Read as soon as the window opens, before the bonus starts to move the total.
    const double total = numberIn("ui_lc_txt_total_score");
    const double bonus = numberIn("ui_lc_txt_time_bonus") + numberIn("ui_lc_txt_achievements_bonus");
    EXPECT_GT(bonus, 0);
    EXPECT_TRUE(game.isShowing("ui_lc_title_complete"));
    EXPECT_FALSE(game.isShowing("ui_lc_title_failed"));

    game.run(0.9);
    // Strictly between the two ends, so the count is seen under way; this needs the bonus above
    // zero that was checked before.
    EXPECT_THAT(numberIn("ui_lc_txt_total_score"), testing::AllOf(testing::Gt(total), testing::Lt(total + bonus)));
    game.run(1.5);
    EXPECT_EQ(numberIn("ui_lc_txt_total_score"), total + bonus);
    EXPECT_EQ(player().experiencePoints, total + bonus);

    tap({"ui_lc_btn_next"});
    EXPECT_EQ(stack(), (Names{HUB, BRIEFING}));
    EXPECT_EQ(game.textOf("ui_sm_txt_missionnumber"), "MISSION 2");
}

TEST_F(ResultsTest, LeavingDuringTheCountUpPaysTheRestFirst) {
    // Each way out gets a newly finished level, and replay comes last, so that a running level is
    // left for the final check.
    for (const auto* wayOut : {"ui_lc_btn_next", "ui_universal_btn_x", "ui_lc_btn_replay"}) {
        finish(1, 30);
        const double target =
            player().experiencePoints + numberIn("ui_lc_txt_time_bonus") + numberIn("ui_lc_txt_achievements_bonus");
        game.run(0.65);
        // If the count had already ended, leaving would have nothing left to pay and the test
        // would prove nothing.
        ASSERT_LT(player().experiencePoints, target);
        game.tap(*game.find(wayOut));
        // Checked right after the tap, so the rest must be paid at once and not by a count that
        // goes on.
        EXPECT_EQ(player().experiencePoints, target) << wayOut;
        // One more second would reveal a count that kept paying after the window was left.
        game.run(1);
        EXPECT_EQ(player().experiencePoints, target) << wayOut;
    }
    // The replayed level must start from a score that already includes the whole bonus.
    EXPECT_EQ(Vars::game->initialScore, player().experiencePoints);
}

TEST_F(ResultsTest, ClosingTheProgramDuringTheCountUpSavesTheWholeBonus) {
    finish(1, 30);
    const double target =
        player().experiencePoints + numberIn("ui_lc_txt_time_bonus") + numberIn("ui_lc_txt_achievements_bonus");
    game.entry().save();

    // A separate Saver reads back what was stored, independent of the running game's values.
    Saver afterRestart;
    afterRestart.load();
    EXPECT_EQ(afterRestart.data.value().experiencePoints, target);
}

TEST_F(ResultsTest, ClosingTheProgramUnderTheEndBannerSavesTheBonusToo) {
    startWithoutTips(1);
    endLevel(30);
    game.run(1);
    // The results haven't opened yet, so the bonus can't have come from their count.
    ASSERT_FALSE(game.isShowing(RESULTS));
    const double bonus = player().getScoreForSeconds();
    const double before = player().experiencePoints;
    ASSERT_GT(bonus, 0);
    game.entry().save();

    Saver afterRestart;
    afterRestart.load();
    // At least this much, since a bonus for achievements may come on top of the one for the
    // seconds.
    EXPECT_GE(afterRestart.data.value().experiencePoints, before + bonus);
}

TEST_F(ResultsTest, GivingUpUnderTheEndBannerOpensTheResultsOnceAndPaysTheBonusOnce) {
    startWithoutTips(1);
    player().addExperiencePoints(150);  // enough for an achievement, so that the level earns a bonus
    endLevel(30);
    game.run(1);
    // The end banner is still up when the level is given up, and the results open straight away.
    tap({"ui_ingm_btn_options"});
    game.tap("ui_op_btn_abort");
    ASSERT_TRUE(game.isShowing(RESULTS));
    const double bonus = numberIn("ui_lc_txt_time_bonus") + numberIn("ui_lc_txt_achievements_bonus");
    ASSERT_GT(bonus, 0);
    const double target = player().experiencePoints + bonus;

    game.run(4);  // the banner ends meanwhile
    // The banner's own end would be a second occasion to open the window and pay the bonus.
    EXPECT_EQ(std::ranges::count(stack(), RESULTS), 1);
    EXPECT_EQ(player().experiencePoints, target);
    EXPECT_EQ(numberIn("ui_lc_txt_total_score"), target);
}

TEST_F(ResultsTest, ALossGivesATipAndNoWayOnButReplay) {
    finish(1, 0);
    EXPECT_TRUE(game.isShowing("ui_lc_title_failed"));
    EXPECT_FALSE(game.isShowing("ui_lc_text_leaders"));
    // Any tip will do: a space merely shows that the text is a phrase and not empty.
    EXPECT_THAT(game.textOf("ui_lc_txt_tip"), testing::HasSubstr(" "));
    EXPECT_EQ(game.textOf("ui_lc_txt_time_bonus"), "0");
    EXPECT_FALSE(game.find<platform::Button>("ui_lc_btn_next")->enabled());

    tap({"ui_lc_btn_replay"});
    // The replay must leave no window open and the interface free for input.
    EXPECT_EQ(stack(), Names{});
    EXPECT_FALSE(Vars::game->isGameEnded);
    EXPECT_FALSE(UIController::uiBusy);
}

TEST_F(ResultsTest, ThePlayerIsRankedAmongTheTopFiveOnlyWithAScoreThatEarnsIt) {
    finish(1, 30);
    const double mine = numberIn("ui_lc_txt_level_score");
    // Only five places are shown, so P5 and P6 drop out. The player ties with P4 and is put first,
    // and the invitation row follows the five.
    answerTopList({mine + 3, mine + 2, mine + 1, mine, 2, 1});
    EXPECT_EQ(topList(), (Names{"P1", "P2", "P3", ExternalUtils::me()->name, "P4", "Invite friend?"}));

    finish(1, 1);
    // The list has room for more, but a player who scored less than its last row is not added.
    answerTopList({9e9, 8e9});
    EXPECT_EQ(topList(), (Names{"P1", "P2", "Invite friend?"}));
}

TEST_F(ResultsTest, APlaceAmongTheFirstThreeIsOfferedForSharingWhileTheResultsShow) {
    // Gives the offer's text or "nothing", so a missing and a wrong offer are caught by the same
    // comparison.
    const auto offered = [this] {
        return game.isShowing("ui_post") ? game.textOf("ui_post_txt_") : std::string("nothing");
    };
    finish(1, 30);
    ASSERT_EQ(offered(), "nothing");
    const double mine = numberIn("ui_lc_txt_level_score");
    // The player ties with P2 and goes before it, which makes this the second place and calls for
    // that place's text.
    answerTopList({mine + 400, mine, 1});
    EXPECT_EQ(topList(), (Names{"P1", ExternalUtils::me()->name, "P2", "P3", "Invite friend?"}));
    EXPECT_EQ(offered(), Locale::translate("SHARE_WINDOW_place_02_lvl", true));

    // A namesake of the player's in the first place is somebody else's.
    finish(1, 30);
    // The player is known by the id and not by the name, so the two ids have to differ for this
    // case to mean anything.
    ASSERT_NE(ExternalUtils::me()->id, "namesake");
    while (game.http().pending.at(0).field("command") != "get_top") game.http().answer("");
    game.http().answer(fmt::format("OK<<<<>>>>namesake::{}||::9000000000;;", ExternalUtils::me()->name));
    EXPECT_EQ(topList(), (Names{ExternalUtils::me()->name, "Invite friend?"}));
    EXPECT_EQ(offered(), "nothing");

    // An answer that comes after the results were closed fills the list and offers nothing.
    finish(1, 30);
    tap({"ui_universal_btn_x"});
    answerTopList({1});
    EXPECT_EQ(offered(), "nothing");
}

TEST_F(ResultsTest, ALateAnswerForTheLastLevelIsNotTakenForThisOne) {
    finish(1, 30);
    // Neither level's list has been answered yet, so two requests for level 1 are waiting.
    finish(1, 30);
    // This goes to the older request, whose level is over, so the list on show stays empty until
    // the second answer.
    answerTopList({9e9});
    EXPECT_EQ(topList(), Names{});
    answerTopList({9e9, 8e9});
    EXPECT_EQ(topList(), (Names{"P1", "P2", "Invite friend?"}));
}

TEST_F(ResultsTest, TheLastWinIsCelebratedOnce) {
    // Winning mission 42 puts the ending window over the results.
    finish(42, 10);
    EXPECT_EQ(stack().back(), "ui_endgame");
    tap({"ui_endgame/ui_ex_btn_credits"});
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre(Config::EXT_URL_KORVATH_COMIX));
    tap({"ui_endgame/ui_universal_btn_ok"});
    EXPECT_FALSE(game.isShowing("ui_endgame"));
    // No mission follows this one, so Next stays disabled even after a win.
    EXPECT_FALSE(game.find<platform::Button>("ui_lc_btn_next")->enabled());

    finish(42, 10);
    EXPECT_FALSE(game.isShowing("ui_endgame"));
}

TEST_F(ResultsTest, ARowFitsThePictureItBorrowsAndGivesItBack) {
    const auto user = std::make_shared<User>("7", "Жук", "");
    const auto makeRow = [&] {
        const auto row = std::make_shared<UITopItem>();
        buildFromSymbol(*row, "ui_lb_item");
        row->init(user, 3);
        return row;
    };

    const auto first = makeRow();
    // The place is put before the name, and Cyrillic letters are shown in Latin ones.
    EXPECT_EQ(requireText(*first, "ui_lb_item_txt_name")->text(), "3. Juk");
    // The picture arrives after the row was built and must still be scaled, from 200 wide to 55 as
    // measured in the row.
    const auto picture = user->sprite->emplaceChild<platform::Quad>(200, 100);
    EXPECT_NEAR(picture->getBounds(first.get()).width, 55, 1e-6);

    // The sprite belongs to the user and is only lent to the row, so disposing of the row must
    // spare it. The next row then has to fit it to 55 again, whatever scale the first one left.
    first->dispose();
    const auto second = makeRow();
    EXPECT_FALSE(picture->isDisposed());
    EXPECT_NEAR(picture->getBounds(second.get()).width, 55, 1e-6);
}

}  // namespace
}  // namespace korvath::test

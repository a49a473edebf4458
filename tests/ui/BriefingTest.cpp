/*
 * Walks the mission briefing by tapping buttons and then reads the window stack, the visible texts
 * and the global Vars::game. The fixture leaves the briefing open for chapter 1, mission 1, and
 * each test starts from there.
 */
#include "ui/UITest.h"

namespace korvath::test {
namespace {

class BriefingTest : public UITest {
protected:
    BriefingTest() { tap({"ui_mm_btn_play", "ui_sm_chs_btn_ch1", "ui_sm_slm_btn_m1"}); }
};

TEST_F(BriefingTest, AChoiceShowsAtOnceAndClosesOnlyTheChooser) {
    player().getCharProps("nero")->setLevel(4);
    tap({"ui_sm_btn_change_hero", "ui_gm_syrinx_change", "ui_sm_btn_change_partner"});
    doubleClick("ui_gm_nero_change");

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // a single name needs none.
    EXPECT_EQ(stack(), (Names{HUB, BRIEFING}));
    EXPECT_EQ(game.textOf("ui_sm_txt_heroname"), "SYRINX");
    EXPECT_EQ(game.textOf("ui_sm_txt_partnername"), "NERO");
    EXPECT_EQ(game.textOf("ui_sm_comp_txt_level"), "4");
    EXPECT_TRUE(game.isShowing("ui_sm_hero/syrinx"));
    EXPECT_FALSE(game.isShowing("ui_sm_hero/humron"));

    tap({"ui_sm_btn_change_partner"});
    EXPECT_EQ(game.find("ui_gm_change_selection")->getBounds(nullptr),
              game.find("ui_gm_nero_change")->getBounds(nullptr));
}

TEST_F(BriefingTest, BothCloseButtonsReturnToTheMissionsAndStartBeginsTheLevel) {
    for (const auto* close : {"ui_sm_btn_x", "ui_sm_btn_change_mission"}) {
        tap({close});
        EXPECT_EQ(stack(), Names{HUB});
        // Opens the briefing again, for the second close button and then for Start.
        tap({"ui_sm_slm_btn_m1"});
    }
    tap({"ui_sm_btn_start"});
    EXPECT_TRUE(Vars::game);
    EXPECT_EQ(stack(), Names{});
}

TEST_F(BriefingTest, FreeStarsAreBroughtUpNowAndThenAndNoStartsTheMission) {
    constexpr int MAX_STARTS = 100;
    player().starsAvailable = 5;
    int starts = 0;
    // Each round loses the mission and reopens the briefing. It ends when Start leaves Vars::game
    // null, or at MAX_STARTS, where the header check fails.
    for (game.tap("ui_sm_btn_start"); Vars::game && ++starts < MAX_STARTS; game.tap("ui_sm_btn_start")) {
        Vars::game->dispatchEventWith("GAME_OVER_EVENT", true);
        game.tap("ui_sm_slm_btn_m1");
    }

    ASSERT_EQ(game.textOf("ui_al_header_txt_"), "CARE FOR UPGRADES?");
    tap({"ui_al_btn_cancel"});
    EXPECT_TRUE(Vars::game);
}

}  // namespace
}  // namespace korvath::test

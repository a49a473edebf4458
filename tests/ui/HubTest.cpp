/*
 * Exercises the hub: the chapter map with its missions, the sliding menu panel, the top bar and
 * the Back button. Progress is written straight into the player, and gameMap->update() then makes
 * the map show it. Several tests measure positions, scales and rotations, either in the middle of
 * an animation or after SETTLE_TIME has let it finish.
 */
#include <fmt/format.h>

#include "ui/UITest.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hub/UISubHelp.h"

namespace korvath::test {
namespace {

class HubTest : public UITest {
protected:
    void openMapWith(int lastUnlocked) {
        player().levelLastUnlocked = lastUnlocked;
        // The field is written directly, so the map has to be refreshed before its locks and check
        // marks can be relied on.
        UIController::gameMap->update();
        tap({"ui_mm_btn_play"});
    }

    /// Those of the six missions whose mark is showing, as "123".
    std::string missionsMarked(std::string_view mark) const {
        std::string missions;
        for (const char mission : std::string_view("123456")) {
            if (game.isShowing(fmt::format("{}{}", mark, mission))) missions += mission;
        }
        return missions;
    }
};

TEST_F(HubTest, ANewPlayerCanReachTheFirstMissionAlone) {
    openMapWith(1);
    // Seven chapters less the first, the only one open to a new player.
    EXPECT_EQ(game.findAll("ui_sm_chs_lock").size(), 6u);
    tap({"ui_sm_chs_btn_ch2"});
    EXPECT_EQ(game.textOf("ui_al_header_txt_"), "LAW AND ORDER");

    tap({"ui_al_btn_ok", "ui_sm_chs_btn_ch1"});
    EXPECT_EQ(missionsMarked("ui_sm_lock"), "23456");
    EXPECT_EQ(missionsMarked("ui_sm_slm_check"), "");
    // Presses the spot on the screen instead of naming the button, as the locked mission must not
    // react to it.
    game.tapAt(game.find("ui_sm_slm_btn_m2")->getBounds(nullptr).center());
    EXPECT_EQ(stack(), Names{HUB});
    tap({"ui_sm_slm_btn_m1"});
    EXPECT_EQ(stack(), (Names{HUB, BRIEFING}));
}

TEST_F(HubTest, TheLastCheckMarksWaitForTheLastWin) {
    // Mission 42 is the sixth of chapter 7. Being unlocked but not won, it leaves that chapter
    // with five marks and only the six earlier chapters checked.
    openMapWith(42);
    tap({"ui_sm_chs_btn_ch7"});
    EXPECT_EQ(missionsMarked("ui_sm_slm_check"), "12345");
    EXPECT_EQ(game.findAll("ui_sm_chs_check").size(), 6u);

    // There is no mission 43 on the map; unlocking it is how a win of the last one is recorded.
    player().unlockMission(43);
    UIController::gameMap->update();
    EXPECT_EQ(missionsMarked("ui_sm_slm_check"), "123456");
    EXPECT_EQ(game.findAll("ui_sm_chs_check").size(), 7u);
}

TEST_F(HubTest, AnyChapterLeavesTheMissionViewAndAMissionOpensItsBriefing) {
    openMapWith(30);
    // The first tap opens chapter 1's missions. The second only returns to the chapters, which is
    // why chapter 4 is tapped once more below.
    tap({"ui_sm_chs_btn_ch1", "ui_sm_chs_btn_ch4"});
    EXPECT_TRUE(game.isShowing("ui_sm_chs_select_chapter_bg"));

    tap({"ui_sm_chs_btn_ch4", "ui_sm_slm_btn_m3"});
    // Six missions to a chapter: (4 - 1) * 6 + 3 = 21.
    EXPECT_EQ(player().levelSelected, 21);
    EXPECT_EQ(game.textOf("ui_sm_txt_missionnumber"), "MISSION 21");
    EXPECT_EQ(game.textOf("ui_sm_txt_missionname"), "Pounding Headache");
    EXPECT_TRUE(game.isShowing("ui_sm_level_name/chapter4"));
    EXPECT_FALSE(game.isShowing("ui_sm_level_name/chapter1"));
}

TEST_F(HubTest, TheChaptersShrinkIntoARowOverTheMissionsAndComeBack) {
    openMapWith(30);
    // The button's parent is what moves, shrinks and fades, so that is the node measured.
    const auto chapter = [this](int n) { return game.find(fmt::format("ui_sm_chs_btn_ch{}", n))->parent(); };
    std::vector<platform::Point> places;
    // Taken before the first tap, as the places to which the chapters must return exactly.
    for (int n = 1; n <= 7; ++n) places.push_back(chapter(n)->position());

    game.tap("ui_sm_chs_btn_ch3");
    // The first one has set off already; the others wait their turn.
    for (int n = 2; n <= 7; ++n) EXPECT_NEAR(chapter(n)->rotation(), -0.01, 1e-9) << n;
    game.run(SETTLE_TIME);
    for (int n = 1; n <= 7; ++n) {
        const auto* item = chapter(n);
        // Chapters stand 142 apart from 250, so the third comes to 534. The chosen one stays
        // larger and opaque among the faded others.
        EXPECT_DOUBLE_EQ(item->x(), 250 + 142.0 * (n - 1)) << n;
        EXPECT_DOUBLE_EQ(item->y(), 290) << n;
        EXPECT_DOUBLE_EQ(item->rotation(), 0) << n;
        EXPECT_DOUBLE_EQ(item->scaleX(), n == 3 ? 0.7 : 0.55) << n;
        EXPECT_DOUBLE_EQ(item->alpha(), n == 3 ? 1 : 0.6) << n;
    }

    tap({"ui_sm_chs_btn_ch3"});
    for (int n = 1; n <= 7; ++n) {
        const auto* item = chapter(n);
        EXPECT_DOUBLE_EQ(item->x(), places[n - 1].x) << n;
        EXPECT_DOUBLE_EQ(item->y(), places[n - 1].y) << n;
        EXPECT_DOUBLE_EQ(item->rotation(), 0) << n;
        EXPECT_DOUBLE_EQ(item->scaleX(), 1) << n;
        EXPECT_DOUBLE_EQ(item->alpha(), 1) << n;
    }
}

TEST_F(HubTest, BackRetracesThePlayersSteps) {
    tap({"ui_mm_btn_play", "ui_sm_chs_btn_ch1", "ui_top_btn_back"});
    EXPECT_EQ(stack(), Names{HUB});

    // A refresh of the hub under the help must not make the map answer Back as well.
    UIController::gameMap->showSubWindow(UIController::gameMap->help);
    UIController::gameMap->update();
    tap({"ui_top_btn_back"});
    EXPECT_EQ(stack(), Names{HUB});
    EXPECT_FALSE(game.isShowing("ui_help"));

    tap({"ui_top_btn_back"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));

    // Opened over the main menu this time, help hides it, and Back has to bring it back.
    UIController::gameMap->showSubWindow(UIController::gameMap->help);
    EXPECT_EQ(stack(), Names{HUB});
    EXPECT_TRUE(game.isShowing("fly_pc"));
    EXPECT_FALSE(game.isShowing("fly_mobile"));
    tap({"ui_top_btn_back"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
}

TEST_F(HubTest, TheMenuPanelClosesOnAnyOtherPress) {
    const auto panelY = [this] { return game.find("ui_sm_sp")->y(); };
    tap({"ui_mm_btn_play", "ui_mm_btn_menu"});
    // The panel rests at 302 when open and at 632 when closed.
    EXPECT_EQ(panelY(), 302);
    tap({"ui_mm_btn_menu"});
    EXPECT_EQ(panelY(), 632);
    tap({"ui_mm_btn_menu", "ui_sm_chs_btn_ch1"});
    EXPECT_EQ(panelY(), 632);

    // A second press while the panel slides, up or down, sends it home.
    const auto menu = game.find("ui_mm_btn_menu");
    // The first pass interrupts the opening and the second the closing. Both must end closed, so a
    // press during the slide never reopens the panel.
    for (const bool fromOpen : {false, true}) {
        if (fromOpen) tap({"ui_mm_btn_menu"});
        game.tap(*menu);
        game.run(0.05);
        // Makes sure that the second press really lands in mid-slide; otherwise the test would
        // pass without trying it.
        ASSERT_TRUE(panelY() > 302 && panelY() < 632) << "still sliding";
        game.tap(*menu);
        game.run(SETTLE_TIME);
        EXPECT_EQ(panelY(), 632) << (fromOpen ? "closing" : "opening");
        EXPECT_EQ(game.find("ui_sp_btn_arrow")->rotation(), 0);
    }
}

TEST_F(HubTest, TheTopBarFollowsANewStarAndShowsAHugeScoreInFull) {
    openMapWith(1);
    // Fifty points earn one star and leave the bar half full, and here the top bar follows without
    // a call to update().
    player().addExperiencePoints(50);
    EXPECT_EQ(game.textOf("ui_sm_top_txt_stars"), "1");
    EXPECT_DOUBLE_EQ(game.find("ui_sm_top_progress_bar_line")->scaleX(), 0.5);

    // Too large for 32 bits, so any narrowing on the way to the text would show. Written directly,
    // it needs the update() below.
    player().experiencePoints = 98765432109;
    UIController::gameMap->update();
    EXPECT_EQ(game.textOf("ui_sm_top_txt_score"), "98 765 432 109");
    EXPECT_FALSE(game.find<platform::TextField>("ui_sm_top_txt_score/i_tf")->isTruncated());
}

}  // namespace
}  // namespace korvath::test

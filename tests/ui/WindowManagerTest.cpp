/*
 * Exercises the stack of windows behind UIController: what showing, hiding and answering do to its
 * order, and which buttons remain within reach. The tests compare stack(), listed from the bottom
 * up, and rely on tap throwing when a window shields its target. Windows take time to slide in and
 * out, so it matters whether a test lets the clock run before it looks. The last tests cover
 * messages and pop-ups that remove themselves after a while.
 */
#include "progression/Achievement.h"
#include "ui/UITest.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/hub/UIMainMenu.h"
#include "ui/hub/UISelectionMenu.h"

namespace korvath::test {
namespace {

using WindowManagerTest = UITest;

// The fraction is cut off, not rounded: 999.9 gives "999" and -1234.5 gives "-1 234". The sign
// does not count as a digit, so -123 gets no space, and 5e9 shows that values beyond 32 bits work.
TEST(DigitGroupingTest, GroupsTheWholePartAtAnySize) {
    const std::pair<double, std::string> cases[] = {
        {0, "0"},       {999.9, "999"},      {1000, "1 000"},        {999999, "999 999"},
        {-123, "-123"}, {-1234.5, "-1 234"}, {5e9, "5 000 000 000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UIController::formatWithSpacesInt(value), text);
}

TEST_F(WindowManagerTest, HidingAWindowTakesThoseAboveItButNeverTheBottomOne) {
    UIController::showWindow(UIController::missionStart);
    UIController::showNoInternetAlert();
    UIController::hideWindow(*UIController::missionStart);
    // No time has run since the call, so the stack changes at once, whatever is still moving on
    // the screen.
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));

    UIController::hideWindow(*UIController::gameMap);
    game.run(SETTLE_TIME);
    EXPECT_EQ(stack(), Names{HUB});
    EXPECT_FALSE(game.isShowing(MAIN_MENU));
}

TEST_F(WindowManagerTest, AWindowShownWhileItLeavesStays) {
    UIController::hideTopWindow();
    // The main menu is still on its way out here. Showing it again has to call off that exit, or
    // its end would remove the window and the tap on the play button would fail.
    game.step(4);
    UIController::showWindow(UIController::mainMenu);
    game.run(SETTLE_TIME);

    tap({"ui_mm_btn_play"});
    EXPECT_EQ(stack(), Names{HUB});
}

TEST_F(WindowManagerTest, AWindowStackedTwiceLeavesTheOneBeneathItShieldingTheRest) {
    UIController::showWindow(UIController::missionStart);
    UIController::showNoInternetAlert();
    UIController::showNoInternetAlert();
    // One answer closes the alert although it was shown twice. The briefing beneath then has to
    // shield the main menu, which the throwing tap proves.
    tap({"ui_al_btn_ok"});

    EXPECT_FALSE(game.isShowing("ui_alert_ok_cancel"));
    EXPECT_THROW(game.tap("ui_mm_btn_read"), std::runtime_error);
    tap({"ui_sm_btn_x"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
}

TEST_F(WindowManagerTest, AWindowThatComesToTheTopWhileItSlidesInShieldsWhatIsBelow) {
    UIController::showWindow(UIController::missionStart);
    UIController::showNoInternetAlert();
    // The alert goes before any time has run, so the briefing becomes the top window while it is
    // still sliding in. Until it arrives, not even its own buttons can be reached.
    UIController::hideTopWindow();
    EXPECT_THAT(game.buttonsWithinReach(), testing::IsEmpty());
}

TEST_F(WindowManagerTest, AnAlertShieldsWhatIsBelowAndAnswersOnceAfterItHasLeft) {
    std::vector<Names> stacksAtYes;
    int noes = 0;
    const auto ask = [&] {
        UIController::showAlert(
            UIController::alertYES, "Composed by the caller", "UI_ALERT_HEAD_STARSNEEDED",
            [&] { stacksAtYes.push_back(stack()); }, [&] { ++noes; });
        game.run(SETTLE_TIME);
    };

    ask();
    EXPECT_EQ(game.textOf("ui_al_header_txt_"), "OUT OF STARS?");
    EXPECT_EQ(game.textOf("ui_al_message_txt_"), "Composed by the caller");
    EXPECT_THROW(game.tap("ui_mm_btn_read"), std::runtime_error);
    // The second click falls on an alert that is already answered and must not call the callback
    // again, hence the single entry expected in stacksAtYes.
    doubleClick("ui_al_btn_ok");
    ask();
    ask();  // Asked twice, it is still closed by one answer.
    tap({"ui_al_btn_cancel"});

    EXPECT_EQ(stacksAtYes, (std::vector<Names>{{HUB, MAIN_MENU}}));
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
}

TEST_F(WindowManagerTest, TheDebugResetLeavesALevelAndTheAchievementsUsable) {
    Vars::DEBUG_ENABLED = true;
    startWithoutTips(2);
    game.press('R');
    // Each tap throws if its button is out of reach, so the chain itself proves that level,
    // options and menus still respond after the reset.
    tap({"ui_al_btn_ok", "ui_ingm_btn_options", "ui_op_btn_abort", "ui_universal_btn_x", "ui_top_btn_back",
         "ui_mm_btn_achievements"});
    EXPECT_TRUE(game.isShowing("ui_ach_slot"));
}

TEST_F(WindowManagerTest, APopMessagePicksItsWordAndCleansUp) {
    const auto layer = std::make_shared<platform::Sprite>();
    UIController::popMessage("BAD_MESSAGE", 0, 0, layer.get(), Direction::Up, 0xFF0000, 1.9);
    const auto pop = std::static_pointer_cast<platform::Sprite>(layer->getChildAt(0));
    // Any of the three words may be picked, so each of them passes.
    EXPECT_THAT(pop->getChildByName<platform::TextField>("")->text(), testing::AnyOf("OUCH!", "HURTS!", "OOPS!"));

    // The message is still there after 1.3 s and gone by 1.5 s, so it takes itself off the layer
    // in between.
    game.run(1.3);
    EXPECT_EQ(layer->numChildren(), 1);
    game.run(0.2);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(WindowManagerTest, AchievementPopUpsStackAndLeaveTheIconUsable) {
    const Achievement achievement("firstmission");
    UIController::showAchievementPopUp(achievement);
    UIController::showAchievementPopUp(achievement);

    const auto pops = UIController::achievementsPopUpContainer->children();
    ASSERT_EQ(pops.size(), 2u);
    // One pop-up sits at the top and the other directly beneath it, lower by exactly one pop-up
    // height.
    EXPECT_EQ(pops[1]->y(), 0);
    EXPECT_EQ(pops[0]->y(), pops[1]->height());
    EXPECT_EQ(game.textOf("ui_achievement_popup/i_txt_ingm_achiev_name"), "Starter");

    game.run(2.7);
    EXPECT_FALSE(game.isShowing("ui_achievement_popup"));
    // The icon belongs to the achievement, so it has to outlast the pop-ups that showed it.
    EXPECT_GT(achievement.icon()->width(), 0);
}

}  // namespace
}  // namespace korvath::test

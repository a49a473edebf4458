/*
 * Plays levels in a simulated game and checks what the in-level display shows, what its texts read
 * and how fast the level runs. The tests start a level with startWithoutTips, let time pass with
 * game.run or game.step, and look controls up by name. Where one exact value matters, they call
 * the inGame or tipsController object of UIController directly instead of waiting for a frame. The
 * start banner and the tips both slow the level through Vars::game->timeMultiplier, so several
 * tests wait START_BANNER_TIME for it to return to 1.
 */
#include "config/Config.h"
#include "game/heroes/Hero.h"
#include "progression/Achievement.h"
#include "ui/Controls.h"
#include "ui/UITest.h"
#include "ui/hud/UIInGame.h"
#include "ui/hud/UITipsController.h"

namespace korvath::test {
namespace {

constexpr double START_BANNER_TIME = 4.7;  ///< s until the level is up to speed

class HudTest : public UITest {
protected:
    /// Leaves the running level with this one tip, due at that place.
    static void placeTip(const std::string& id, double x) {
        // The id travels in the marker's name: "time" becomes mc_tutor_time.
        platform::Sprite marker;
        marker.setName("mc_tutor_" + id);
        marker.setX(x);
        // The reset has to come before the new tip is added, as it would clear that one too.
        UIController::tipsController->reset();
        UIController::tipsController->addTipByObject(marker);
        // Tests read this flag back to tell whether an answer has turned the tips off.
        player().showTutorial = true;
    }

    bool isTipShowing() const { return game.isShowing("ui_ingm_tips"); }
    bool isDimmed() const { return game.isShowing("mc_ui_ingame/mc_black_texture_under_window"); }
};

TEST_F(HudTest, TheClockShowsSecondsAndHundredths) {
    startWithoutTips(1);
    // Hundredths are cut off and not rounded, so 5.995 stays 05.99. Seconds are padded to two
    // digits but may grow to three, and a time below zero reads as zero.
    const std::pair<double, std::string> cases[] = {{5.995, "05.99"}, {9.5, "09.50"}, {120, "120.00"}, {-2, "00.00"}};
    for (const auto& [time, text] : cases) {
        // The time is set and drawn with no frame between, so the running level can't count it
        // down before the text is read.
        Vars::game->levelTime = time;
        UIController::inGame->update();
        EXPECT_EQ(game.textOf("ui_ingm_txt_time_sec") + "." + game.textOf("ui_ingm_txt_time_sec_parts"), text);
    }
}

TEST_F(HudTest, SlotsShowLevelAndPowerAndTheButtonSpendsTheLastCharge) {
    player().currentHero()->setLevel(3);
    startWithoutTips(1);
    player().setPowerLevel(2);
    player().setSuperPowers(1);
    game.step();
    // Hero level 3 reaches the third empty power slot but not the fourth, power 2 fills the second
    // but not the third, and the one charge fills the first ability slot.
    for (const auto* slot : {"ui_ingm_slot_power_empty3", "ui_ingm_slot_powerup2", "ui_ingm_slot_superab1"}) {
        EXPECT_TRUE(game.isShowing(slot)) << slot;
    }
    for (const auto* slot : {"ui_ingm_slot_power_empty4", "ui_ingm_slot_powerup3", "ui_ingm_slot_ability_empty2"}) {
        EXPECT_FALSE(game.isShowing(slot)) << slot;
    }

    // Going from 1 charge to 0 must both empty the slot and disable the button.
    tap({"ui_ingm_btn_superab"});
    EXPECT_EQ(player().superPowers(), 0);
    EXPECT_FALSE(game.isShowing("ui_ingm_slot_superab1"));
    EXPECT_FALSE(game.find<platform::Button>("ui_ingm_btn_superab")->enabled());
}

TEST_F(HudTest, ATimeChangeFloatsFromTheClockTowardsItsSide) {
    startWithoutTips(1);
    auto& hud = *UIController::inGame;
    struct Case {
        double seconds;
        std::string text;
        std::uint32_t color;
        double side;  ///< +1 right of the middle and drifting right, -1 left
    };
    // A whole number shows no decimals, and zero counts as a loss: it gets the minus sign, the
    // second colour and the left side.
    const Case cases[] = {{2.5, "+ 2.5", 0x00D330, 1},
                          {3, "+ 3", 0x00D330, 1},
                          {-1.25, "- 1.25", 0xF52F2F, -1},
                          {0, "- 0", 0xF52F2F, -1}};
    for (const auto& [seconds, text, color, side] : cases) {
        hud.timeChangeEffect(seconds);
        // The effect just made is the last child of the display, so it has to be fetched before
        // anything else is added there.
        const auto pop = std::static_pointer_cast<platform::Sprite>(hud.getChildAt(hud.numChildren() - 1));
        const auto field = pop->getChildByName<platform::TextField>("");
        ASSERT_TRUE(field) << seconds;
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->color(), color) << text;
        EXPECT_EQ(field->fontName(), "digits34");
        // With side -1 this is 50 left of the middle, with +1 it is 50 right of it.
        EXPECT_EQ(pop->x(), Config::STAGE_WIDTH / 2 + side * 50) << text;

        game.run(1.3);  // late in its one-second flight
        // Multiplying by side lets one comparison serve both directions: a field at -60 on the
        // left gives 60, which is more than 50.
        EXPECT_GT(field->x() * side, 50) << text;
        game.run(0.2);
        // The pointer held here keeps the sprite alive, so it can still be asked for its parent
        // after its removal from the display.
        EXPECT_EQ(pop->parent(), nullptr) << text;
    }
}

TEST_F(HudTest, AStarGainedInALevelFliesFromTheHeroToTheDock) {
    startWithoutTips(1);
    // The level is back at full speed before the star is given.
    game.run(START_BANNER_TIME);
    const auto star = game.find("ui_ingm_star");
    // Copied now, because the flight moves the star away from its resting place and must bring it
    // back there.
    const platform::Point home = star->position();
    const Hero& hero = *Vars::game->hero;

    UIController::onStarAdded();
    // The words are put beside the hero under the same parent, as its newest child.
    const auto& words = static_cast<platform::Sprite&>(*hero.parent()).children();
    const auto pop = std::static_pointer_cast<platform::Sprite>(words.back());
    EXPECT_EQ(pop->getChildByName<platform::TextField>("")->text(), "NEW STAR!");
    // The star's x counts from the right dock, so the dock's own x is added before it is compared
    // with the hero's.
    EXPECT_NEAR(star->x() + game.find("ui_ingm_right_dock")->x(), hero.centerX(), 1e-9);
    EXPECT_NEAR(star->y(), hero.rect.top(), 1e-9);
    EXPECT_NEAR(star->alpha(), 0.25, 1e-9);

    game.run(2.6);
    EXPECT_NEAR(star->x(), home.x, 1e-9);
    EXPECT_NEAR(star->y(), home.y, 1e-9);
    EXPECT_NEAR(star->scaleX(), 1, 1e-9);
    EXPECT_NEAR(star->alpha(), 1, 1e-9);
}

TEST_F(HudTest, TheDocksAchievementStripStaysHiddenWhileAchievementsPopUp) {
    // Looked up before a level is started, so the strip's first state can be checked too.
    const auto strip = requireControl(*UIController::inGame, "ui_ingm_achiev");
    EXPECT_EQ(strip->parent()->name(), "ui_ingm_left_dock");
    EXPECT_TRUE(findControl(*strip, "ui_ingm_achiev_icon_place") && findControl(*strip, "i_txt_ingm_achiev_name"));
    EXPECT_FALSE(strip->visible()) << "from the start";

    startWithoutTips(1);
    game.run(START_BANNER_TIME);
    UIController::showAchievementPopUp(Achievement("firstmission"));
    game.step();
    EXPECT_TRUE(game.isShowing("ui_achievement_popup"));
    EXPECT_FALSE(strip->visible());

    // Shown by force, so that the last check proves that a level's start hides the strip, and not
    // merely that nothing had shown it.
    strip->setVisible(true);
    endLevel(0);
    game.run(1);
    game.startMission(1);
    EXPECT_FALSE(strip->visible()) << "at the next level's start";
}

TEST_F(HudTest, TheStartBannerNamesTheMissionAndSlowsItForAWhile) {
    startWithoutTips(1);
    game.run(1);
    EXPECT_EQ(game.textOf("i_txt_mstart_mission_num"), "LEVEL 1 MISSION 1");
    EXPECT_EQ(game.textOf("i_txt_mstart_mission_name"), "Infection - Patient 0");
    // While the banner stands, the level runs at a tenth of its speed.
    EXPECT_NEAR(Vars::game->timeMultiplier, 0.1, 1e-9);

    // Together with the second above this makes 4.7 s, after which the banner, the dimming and the
    // slowness must all be gone.
    game.run(START_BANNER_TIME - 1);
    EXPECT_FALSE(game.isShowing("ui_ingm_mission_start"));
    EXPECT_FALSE(isDimmed());
    EXPECT_NEAR(Vars::game->timeMultiplier, 1, 1e-9);
}

TEST_F(HudTest, BannersOfAnAbandonedLevelNeverTouchTheNextOne) {
    startWithoutTips(1);
    game.run(1);
    endLevel(0);
    game.run(1);
    game.startMission(1);

    // Counted from the first start, at least 1 + 1 + 3.4 = 5.4 s have passed, so the first
    // banner's end at 4.7 s would have struck by now. The new banner is only 3.4 s old and must
    // still stand, dim and slow the level.
    game.run(3.4);
    EXPECT_EQ(stack(), Names{});
    EXPECT_TRUE(game.isShowing("ui_ingm_mission_start"));
    EXPECT_TRUE(isDimmed());
    EXPECT_NEAR(Vars::game->timeMultiplier, 0.1, 1e-9);
}

TEST_F(HudTest, ATipIsDueOnceWhenItsMarkerPassesTheRightEdge) {
    startWithoutTips(1);
    // A scroll of -634 puts the marker at 2000 - 634 = 1366, where the tip is not yet due. One
    // unit more puts it at 1365, and it shows.
    placeTip("time", 2000);
    UIController::tipsController->onUpdate(-634);
    EXPECT_FALSE(isTipShowing());
    UIController::tipsController->onUpdate(-635);
    EXPECT_EQ(game.textOf("i_txt_ingm_tips_char_name"), "SENSURIAN");
    EXPECT_TRUE(game.isShowing("mc_tutor_pic_time"));

    // An answer given too soon doesn't count, so some time passes before the tap.
    game.run(2);
    tap({"ui_tip_btn_ok"});
    // Scrolling on past the marker doesn't bring the tip back, even though OK has left the tips
    // switched on.
    UIController::tipsController->onUpdate(-700);
    EXPECT_FALSE(isTipShowing());
    EXPECT_TRUE(player().showTutorial);
}

TEST_F(HudTest, ATipHoldsTheLevelPastTheBannerUntilItIsAnswered) {
    startWithoutTips(1);
    // An id without a picture of its own falls back to mc_tutor_pic_control_pc, and a marker at 0
    // is due from the beginning.
    placeTip("unheard_of", 0);
    game.run(0.5);
    game.tap(*game.find("ui_tip_btn_dont_show"));  // too early to count
    // By now the banner's time is over, which would set the speed back to 1. The tip keeps it at
    // 0.02, even lower than the banner's 0.1.
    game.run(START_BANNER_TIME);
    EXPECT_TRUE(game.isShowing("mc_tutor_pic_control_pc"));
    EXPECT_TRUE(player().showTutorial);
    EXPECT_TRUE(isDimmed());
    EXPECT_NEAR(Vars::game->timeMultiplier, 0.02, 1e-9);

    // Unlike OK, this answer also clears showTutorial.
    tap({"ui_tip_btn_dont_show"});
    EXPECT_FALSE(isTipShowing());
    EXPECT_FALSE(player().showTutorial);
    EXPECT_NEAR(Vars::game->timeMultiplier, 1, 1e-9);
}

}  // namespace
}  // namespace korvath::test

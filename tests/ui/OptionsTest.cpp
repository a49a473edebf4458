/*
 * Works the options window by touch, from the main menu and inside a level, and then restarts the
 * game to see what was kept. Slider places are given as shares of the track, which onTrack turns
 * into points for the touches, so one number can stand for both the finger's place and the volume
 * expected. The restart test runs two games one after the other on the same data home, and the
 * first is gone before the second is built.
 */
#include "progression/AchievementController.h"
#include "sound/SoundManager.h"
#include "ui/UITest.h"

namespace korvath::test {
namespace {

using platform::TouchPhase;

/// A point on a slider's track: 0 is its left end and 1 its right.
platform::Point onTrack(const GameHarness& game, const std::string& slider, double share) {
    // The bounds are in the same coordinates as the touches and are measured at each call, so the
    // window has to be open. A share outside 0 to 1 is allowed: -0.5 lies half a track's width
    // left of the track.
    const auto track = game.find(slider + "/ui_op_progress")->getBounds(nullptr);
    return {track.left() + track.width * share, track.center().y};
}

using OptionsTest = UITest;

TEST_F(OptionsTest, TheKnobFollowsTheFingerAndTheVolumeChangesWhenItLifts) {
    const std::string slider = "ui_op_music_control";
    const double before = Vars::soundManager->volumeMusic();
    const auto knobX = [&] { return game.find(slider + "/ui_op_sound_knob")->getBounds(nullptr).center().x; };
    tap({"ui_mm_btn_options"});
    // On opening, the knob must already stand at the current volume.
    EXPECT_NEAR(knobX(), onTrack(game, slider, before).x, 1);
    EXPECT_FALSE(game.isShowing("ui_op_btn_abort") || game.isShowing("ui_op_btn_continue"));

    // Lifting the finger beyond an end gives that end's volume: -0.5 becomes 0 and 1.5 becomes 1.
    const struct { double liftedAt, volume; } drags[] = {{-0.5, 0}, {0.25, 0.25}, {1.5, 1}};
    for (const auto [liftedAt, volume] : drags) {
        const double was = Vars::soundManager->volumeMusic();
        game.touch(TouchPhase::Began, onTrack(game, slider, 0.8) + platform::Point{0, 40});  // beside the track
        game.touch(TouchPhase::Moved, onTrack(game, slider, liftedAt));
        game.step();
        EXPECT_NEAR(knobX(), onTrack(game, slider, volume).x, 1);
        // While the finger is down only the knob moves; the volume waits for the touch to end.
        EXPECT_EQ(Vars::soundManager->volumeMusic(), was);

        game.touch(TouchPhase::Ended, onTrack(game, slider, liftedAt));
        game.step();
        EXPECT_NEAR(Vars::soundManager->volumeMusic(), volume, 1e-6);
        EXPECT_EQ(game.isShowing(slider + "/ui_op_sound_off"), volume == 0);
    }
    // Dragging the music slider has left the effects volume alone.
    EXPECT_EQ(Vars::soundManager->volumeFx(), 1);

    tap({"ui_universal_btn_ok"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
}

TEST_F(OptionsTest, InALevelTheyPauseContinueAndAbandon) {
    startWithoutTips(1);
    // In a level the OK button gives way to two others, and both must resume the play.
    for (const auto* wayBack : {"ui_op_btn_continue", "ui_universal_btn_x"}) {
        tap({"ui_ingm_btn_options"});
        EXPECT_FALSE(game.isShowing("ui_universal_btn_ok"));
        const double pausedAt = Vars::game->levelTime;
        game.run(2);
        EXPECT_EQ(Vars::game->levelTime, pausedAt);

        tap({wayBack});
        // The level's time counts down, so a smaller value shows that it runs again.
        EXPECT_LT(Vars::game->levelTime, pausedAt);
        EXPECT_THAT(stack(), testing::IsEmpty());
    }

    tap({"ui_ingm_btn_options", "ui_op_btn_abort"});
    EXPECT_TRUE(game.isShowing("ui_lc_title_failed"));
    tap({"mc_ui_level_complete/ui_universal_btn_x"});
    EXPECT_EQ(stack(), Names{HUB});
    EXPECT_EQ(Vars::game, nullptr);
    // Giving up must not unlock the next mission.
    EXPECT_EQ(player().levelLastUnlocked, 1);
}

TEST(RestartTest, VolumesLevelsAchievementsAndCountersSurvive) {
    // Held outside both games, so the saved data outlives the first one.
    const auto home = std::make_shared<TemporaryDataHome>();
    AchievementCounters counters;
    {
        GameHarness game({.dataHome = home});
        Vars::player->addStar(2);
        for (const auto* button : {"ui_mm_btn_play", "ui_mm_btn_menu", "ui_sp_btn_upgrades", "ui_hr_btn_level_up"}) {
            game.tap(button);
        }
        // A share offer may have come up with the new level and would be in the way of the next
        // taps.
        if (game.isShowing("ui_post")) game.tap("ui_pos_btn_ok");
        for (const auto* button : {"ui_hr_btn_back", "ui_mm_btn_menu", "ui_mm_btn_options"}) game.tap(button);
        // The tracks are measured where they stand, so the window first gets time to settle.
        game.run(1);
        game.tapAt(onTrack(game, "ui_op_sound_control", 0.3));
        game.tapAt(onTrack(game, "ui_op_music_control", 0.9));
        game.tap("ui_universal_btn_ok");
        counters = Vars::achievementsController->getCounters();
        // Without a counter above zero, the comparison after the restart could pass with nothing
        // saved.
        ASSERT_EQ(counters.cUpgradesMade, 1);
    }

    GameHarness game({.dataHome = home});
    EXPECT_NEAR(Vars::soundManager->volumeFx(), 0.3, 1e-6);
    EXPECT_NEAR(Vars::soundManager->volumeMusic(), 0.9, 1e-6);
    EXPECT_EQ(Vars::player->currentHero()->level(), 2);
    EXPECT_EQ(Vars::achievementsController->getCounters(), counters);
    EXPECT_TRUE(Vars::achievementsController->find("open_helper")->unlocked);
    game.tap("ui_mm_btn_achievements");
    EXPECT_THAT(game.textOf("i_txt_ach_header"), testing::MatchesRegex("Unlocked   [1-9] of 88"));
}

}  // namespace
}  // namespace korvath::test

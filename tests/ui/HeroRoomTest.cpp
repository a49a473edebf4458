/*
 * Checks the room where characters are viewed and levelled up with stars, and the ways into it:
 * the hub's menu panel, the briefing and the offer after a loss. Tests set stars and levels on the
 * player directly, buy by tapping, then compare texts, marks and the window stack. Some go on into
 * a mission to see that the purchase counts there.
 */
#include <fmt/format.h>

#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"
#include "ui/UITest.h"
#include "ui/briefing/UIStartMission.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

class HeroRoomTest : public UITest {
protected:
    static inline const std::string ROOM = "mc_ui_hero_room";

    void enterFromHub() { tap({"ui_mm_btn_play", "ui_mm_btn_menu", "ui_sp_btn_upgrades"}); }

    /// One letter for each level, 1 to 10: '#' where the mark shows.
    std::string marks(std::string_view prefix) const {
        std::string row;
        // The number is appended without padding, so a prefix must end just before it:
        // "ui_hr_ind_level_" becomes "ui_hr_ind_level_10" for the last.
        for (int level = 1; level <= 10; ++level) row += game.isShowing(fmt::format("{}{}", prefix, level)) ? '#' : '.';
        return row;
    }

    /// Closes whatever the last achievements have offered to share.
    void dismissShare() {
        // Does nothing when no such window is up, so it can follow any purchase.
        if (game.isShowing("ui_post")) tap({"ui_post/ui_universal_btn_x"});
    }
};

TEST_F(HeroRoomTest, ShowsThePickedCharacterWithItsPowerAndSkills) {
    const auto nero = player().getCharProps("nero");
    nero->setLevel(3);
    nero->power = 2;
    enterFromHub();
    EXPECT_TRUE(game.isShowing("ui_hr_text_name/humron") && game.isShowing("ui_hr_your_hero"));

    tap({"ui_gm_nero_change"});
    EXPECT_TRUE(game.isShowing("ui_hr_photos/nero") && game.isShowing("level03") &&
                game.isShowing("ui_hr_your_partner"));
    EXPECT_FALSE(game.isShowing("ui_hr_photos/humron") || game.isShowing("level01") ||
                 game.isShowing("ui_hr_your_hero"));
    EXPECT_EQ(game.textOf("i_txt_levelup_price"), "4");
    // Power 2 lights the first two marks, while level 3 leaves the locks on from the fourth.
    EXPECT_EQ(marks("ui_hr_ind_level_"), "##........");
    EXPECT_EQ(marks("ui_hr_ind_lock_"), "...#######");
    const auto middleOf = [this](const char* path) { return game.find(path)->getBounds(nullptr).center(); };
    EXPECT_LT((middleOf("ui_gm_change_selection") - middleOf("ui_gm_nero_change")).length(), 1);

    // Nero is at level 3, so the third skill gets a solid frame and the fourth, not yet reached, a
    // fainter one. Skills are indexed from zero, hence level - 1.
    for (const auto& [level, frameAlpha] : {std::pair{3, 1.0}, {4, 0.65}}) {
        const SkillRow& skill = nero->skills[level - 1];
        tap({skill.id});
        EXPECT_EQ(game.textOf("i_txt_info"), "SKILL: " + Locale::translate(skill.desc));
        EXPECT_NEAR(game.find("ui_hr_skill_selection")->alpha(), frameAlpha, 1e-6);
    }
    // Looking at nero in the room must not make him the chosen partner.
    EXPECT_EQ(player().selectedCompanionName, "sutura");
}

TEST_F(HeroRoomTest, StarsBuyLevelsThatChangeTheNextMission) {
    startWithoutTips(1);
    // Read at level 1 and kept by value, since the mission is aborted before the next one starts.
    const double firstDamage = Vars::game->hero->weapon->ammoHpMultiplier;
    tap({"ui_ingm_btn_options", "ui_op_btn_abort", "mc_ui_level_complete/ui_universal_btn_x"});
    player().starsAvailable = 5;
    UIController::showWindow(UIController::missionStart);

    for (const auto* upgrade : {"ui_sm_btn_upgrade_partner", "ui_sm_btn_upgrade_hero"}) {
        tap({upgrade, "ui_hr_btn_level_up"});
        dismissShare();
        EXPECT_TRUE(game.isShowing("level02"));
        tap({"ui_hr_btn_back"});
    }
    // The two upgrades together take 4 of the 5 stars.
    EXPECT_EQ(game.textOf("ui_sm_top_txt_stars"), "1");
    EXPECT_EQ(game.textOf("ui_sm_hero_txt_level"), "2");
    EXPECT_EQ(game.textOf("ui_sm_comp_txt_level"), "2");

    tap({"ui_sm_btn_start"});
    ASSERT_NE(Vars::game, nullptr);
    EXPECT_GT(Vars::game->hero->weapon->ammoHpMultiplier, firstDamage);
    EXPECT_EQ(marks("ui_ingm_slot_superab"), "##........");
}

TEST_F(HeroRoomTest, TooFewStarsBuyNothingAndLeadToTheWaysOfEarningMore) {
    player().starsAvailable = 1;
    enterFromHub();
    tap({"ui_hr_btn_level_up", "ui_al_btn_ok"});
    // The refusal leads on to the window for earning stars, on top of the room.
    EXPECT_EQ(stack(), (Names{HUB, ROOM, "ui_getstars"}));
    EXPECT_EQ(player().starsAvailable, 1);
    EXPECT_EQ(player().currentHero()->level(), 1);
}

TEST_F(HeroRoomTest, TheOfferAfterALossLeadsHereAndBackToTheResults) {
    startWithoutTips(1);
    tap({"ui_ingm_btn_options", "ui_op_btn_abort"});
    player().starsAvailable = 2;
    UIController::offerUpgrade();
    tap({"ui_al_btn_ok", "ui_hr_btn_level_up"});
    dismissShare();
    // The replay button belongs to the results, so this tap also proves that Back returned there.
    tap({"ui_hr_btn_back", "ui_lc_btn_replay"});
    EXPECT_EQ(marks("ui_ingm_slot_power_empty"), "##........");
}

TEST_F(HeroRoomTest, TheTenthLevelIsOfferedForSharingAndIsTheLast) {
    player().starsAvailable = 50;
    player().currentHero()->setLevel(9);
    enterFromHub();
    tap({"ui_hr_btn_level_up"});
    EXPECT_EQ(stack(), (Names{HUB, ROOM, "ui_post"}));
    EXPECT_EQ(game.textOf("ui_post_txt_"), Locale::translate("SHARE_WINDOW_top_lvl_humron"));

    // The step from 9 to 10 took 10 of the 50 stars. Pressing again at level 10 must leave the
    // remaining 40 alone.
    tap({"ui_pos_btn_ok", "ui_hr_btn_level_up"});
    EXPECT_EQ(game.textOf("i_txt_star_count"), "40");
    tap({"ui_hr_btn_back"});
    EXPECT_EQ(stack(), Names{HUB});
}

}  // namespace
}  // namespace korvath::test

/*
 * Checks that no text is cut off by the field that has to show it. One test writes the longest
 * candidates straight into the fields of windows held by UIController, without opening those
 * windows. The other tests walk through the menus by taps and inspect whatever fields are visible
 * at each stop.
 */
#include <ranges>

#include <fmt/format.h>

#include "config/Config.h"
#include "ui/UITest.h"
#include "ui/alerts/UIAlertAbstract.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/hud/UIInGame.h"
#include "ui/results/UILevelComplete.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

using TextFitTest = UITest;

// Takes a text id or a plain text: with true as its second argument, translate hands an unknown id
// back unchanged, so "888" is measured as it stands.
void expectFits(const platform::Sprite& window, std::string_view holder, std::string_view textOrId) {
    const auto field = requireText(window, holder);
    field->setText(Locale::translate(textOrId, true));
    EXPECT_FALSE(field->isTruncated()) << holder << ": " << field->text();
}

// An empty field is never truncated, so emptiness is checked first. If findAll returns no fields,
// the loop has no turns and the call passes.
void expectShownTextsFit(const GameHarness& game, const std::string& window) {
    for (const auto& found : game.findAll(window + "/i_tf")) {
        const auto& field = static_cast<platform::TextField&>(*found);
        EXPECT_NE(field.text(), "") << field.parent()->name();
        EXPECT_FALSE(field.isTruncated()) << field.text();
    }
}

TEST_F(TextFitTest, EveryTextFitsTheBoxThatTheArtGivesIt) {
    const auto& hud = *UIController::inGame;
    expectFits(hud, "ui_ingm_txt_time_sec", "888");
    expectFits(hud, "ui_ingm_txt_score", "888 888 888 888");
    for (const auto& tip : Config::TUTORIALS) expectFits(hud, "i_txt_ingm_tips_message", tip.message);

    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        // The same name has to fit two boxes, in the HUD and in the briefing. Missions count from
        // 1, the tips below from 0 to 15.
        const auto name = fmt::format("MISSION_NAME_{}", mission);
        expectFits(hud, "i_txt_mstart_mission_name", name);
        expectFits(*UIController::missionStart, "ui_sm_txt_missionname", name);
    }
    for (int tip = 0; tip < 16; ++tip) {
        expectFits(*UIController::levelComplete, "ui_lc_txt_tip", fmt::format("FAILTIP_{}", tip));
    }
    for (const auto* id : {"UI_ALERT_RATE", "UI_ALERT_NO_FACEBOOK", "UI_ALERT_STAR_FOR_POST", "UI_ALERT_POST_ONCE"}) {
        expectFits(*UIController::alertYES, "ui_al_message_txt_", id);
    }
}

TEST_F(TextFitTest, AchievementsAndShares) {
    tap({"ui_mm_btn_achievements"});
    for (int page = 1; page <= 11; ++page) {
        expectShownTextsFit(game, "mc_ui_achievements");
        game.tap("ui_ach_btn_right");
    }
    // The first post is left out; each of the others must have an icon named after its id.
    for (const auto& post : Config::FACEBOOK_POSTS | std::views::drop(1)) {
        UIController::showShareAlert(post.id);
        expectShownTextsFit(game, "ui_post");
        EXPECT_TRUE(game.isShowing(fmt::format("ui_post/achiev_icon_{}", post.id))) << post.id;
    }
}

TEST_F(TextFitTest, CharactersAndSkills) {
    tap({"ui_mm_btn_play", "ui_mm_btn_menu", "ui_sp_btn_upgrades"});
    for (const auto& character : player().arrCharsProps) {
        tap({fmt::format("ui_gm_{}_change", character->name)});
        expectShownTextsFit(game, "mc_ui_hero_room");
        for (const auto& skill : character->skills) {
            // Goes to the harness directly, without the settling time of the fixture's tap, so the
            // texts are read right after the tap.
            game.tap(skill.id);
            expectShownTextsFit(game, "mc_ui_hero_room");
        }
    }
}

TEST_F(TextFitTest, MonsterCards) {
    tap({"ui_mm_btn_extras", "ui_ex_btn_monstr"});
    for (const auto& child : game.find<platform::Sprite>("ui_mp_icons")->children()) {
        if (!child->name().starts_with("ui_mp_btn_")) continue;
        tap({child->name()});
        expectShownTextsFit(game, "ui_mp_window");
        // Goes back after each card, so each turn starts from the icons again.
        tap({"ui_top_btn_back"});
    }
}

}  // namespace
}  // namespace korvath::test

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

void expectFits(const platform::Sprite& window, std::string_view holder, std::string_view textOrId) {
    const auto field = requireText(window, holder);
    field->setText(Locale::translate(textOrId, true));
    EXPECT_FALSE(field->isTruncated()) << holder << ": " << field->text();
}

TEST_F(TextFitTest, EveryTextFitsTheBoxThatTheArtGivesIt) {
    const auto& hud = *UIController::inGame;
    expectFits(hud, "ui_ingm_txt_time_sec", "888");
    expectFits(hud, "ui_ingm_txt_score", "8 888 888 888");
    for (const auto& tip : Config::TUTORIALS) expectFits(hud, "i_txt_ingm_tips_message", tip.message);

    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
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

}  // namespace
}  // namespace korvath::test

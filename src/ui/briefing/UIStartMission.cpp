/*
 * Runs the briefing before a mission: it shows the mission and the chosen pair, leads to the
 * choosers and the hero room, and starts the game. `update` redraws everything from the profile,
 * so it must run after a choice or a change of mission. `show`, `hide` and `onStart` share the
 * `offerUpgrade` flag, which decides whether the start button first suggests an upgrade.
 */
#include "ui/briefing/UIStartMission.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "ui/UIController.h"
#include "ui/briefing/UICharChooser.h"
#include "ui/heroroom/UIHeroRoom.h"
#include "utils/Locale.h"
#include "vq/math/VQMath.h"

namespace korvath {

namespace {

constexpr double UPGRADE_OFFER_CHANCE = 0.3;
constexpr double DROP_TIME = 0.3;  ///< s

void showInHeroRoom(const std::string& charName) {
    // Set before the room is shown, so that it opens with this character selected.
    UIController::heroRoom->selectedCharName = charName;
    UIController::showWindow(UIController::heroRoom);
}

// The container must hold one child per character, named by its id, as the picture is chosen by
// that name.
void updatePortrait(const platform::Sprite& container, platform::TextField& name, const std::string& charName) {
    showOnlyNamed(container, charName);
    name.setText(Locale::translate("CHAR_" + charName));
}

}  // namespace

void UIStartMission::init() {
    tfMissionNumber = requireText(*this, "ui_sm_txt_missionnumber");
    tfMissionName = requireText(*this, "ui_sm_txt_missionname");
    tfMissionDesc = requireText(*this, "ui_sm_txt_missiondesc");
    contLevel = requireControl(*this, "ui_sm_level_name");
    contHero = requireControl(*this, "ui_sm_hero");
    contPart = requireControl(*this, "ui_sm_partners");
    tfHeroName = requireText(*this, "ui_sm_txt_heroname");
    tfPartnerName = requireText(*this, "ui_sm_txt_partnername");
    tfLevelHero = requireText(*this, "ui_sm_hero_txt_level");
    tfLevelComp = requireText(*this, "ui_sm_comp_txt_level");
    connectButtons();
}

void UIStartMission::connectButtons() {
    // Closes this very window, whichever is on top. `btnX` is connected here under a name of its
    // own, and the base `init`, which would look for another, is not called.
    const auto close = [this] { UIController::hideWindow(*this); };
    btnX = connectButton(*this, "ui_sm_btn_x", this, close);
    connectButton(*this, "ui_sm_btn_change_mission", this, close);
    connectButton(*this, "ui_sm_btn_start", this, [this] { onStart(); });
    connectButton(*this, "ui_sm_btn_change_hero", this, [] { UIController::showWindow(UIController::selectHero); });
    connectButton(*this, "ui_sm_btn_change_partner", this, [] { UIController::showWindow(UIController::selectComp); });
    connectButton(*this, "ui_sm_btn_upgrade_hero", this, [] { showInHeroRoom(Vars::player->selectedHeroName); });
    connectButton(*this, "ui_sm_btn_upgrade_partner", this,
                  [] { showInHeroRoom(Vars::player->selectedCompanionName); });
}

void UIStartMission::show() {
    UIWindow::show();
    // The base call must come first, since it puts the window at the start of its slide. This
    // tween brings y to the same resting place, but overshoots it a little before settling.
    UIController::juggler->tween(this, DROP_TIME, platform::Ease::OutBack).y(0);
    // Drawn again on top of the draw made in `hide`, so both must succeed: 0.3 * 0.3 = 0.09, about
    // one reopening in eleven. A flag that is already false stays false.
    offerUpgrade = offerUpgrade && vq::VQMath::randomProb(UPGRADE_OFFER_CHANCE);
}

void UIStartMission::hide() {
    offerUpgrade = vq::VQMath::randomProb(UPGRADE_OFFER_CHANCE);
    UIWindow::hide();
}

void UIStartMission::update() {
    const Player& player = *Vars::player;
    updateAllPortraits();
    tfLevelHero->setText(std::to_string(player.currentHero()->level()));
    tfLevelComp->setText(std::to_string(player.currentCompanion()->level()));

    const int mission = player.levelSelected;
    // The chapter's picture is a child named by its number, while texts are found by mission:
    // mission 7 reads MISSION_NAME_7 and MISSION_DESC_7.
    showOnlyNamed(*contLevel, std::to_string(player.chapterSelected()));
    tfMissionNumber->setText(fmt::format("{} {}", Locale::translate("MISSION"), mission));
    tfMissionName->setText(Locale::translate(fmt::format("MISSION_NAME_{}", mission)));
    tfMissionDesc->setText(Locale::translate(fmt::format("MISSION_DESC_{}", mission)));
}

void UIStartMission::updateAllPortraits() {
    updatePortrait(*contHero, *tfHeroName, Vars::player->selectedHeroName);
    updatePortrait(*contPart, *tfPartnerName, Vars::player->selectedCompanionName);
}

void UIStartMission::onStart() {
    if (offerUpgrade && Vars::player->canUpgradeSelectedChars()) {
        // Cleared before asking, so the offer comes once per visit. A player who accepts goes to
        // the hero room without starting the mission, and the next press of the start button
        // begins it at once.
        offerUpgrade = false;
        UIController::offerUpgrade(platform::Tie(this).guard([this] { startMission(); }));
    } else {
        startMission();
    }
}

void UIStartMission::startMission() {
    // Sent as a bubbling event, so the window needs to know nothing of who starts the game. It
    // does not close itself here.
    dispatchEventWith(Config::EVENT_GAME_START, true);
}

}  // namespace korvath

/*
 * Leads the player to inviting friends or to posting on Facebook. A post goes through an alert
 * first: `offerPost` words it by whether a star is due, and `postConfirmed` does the posting and
 * pays the star.
 */
#include "ui/social/UIGetStars.h"

#include "app/Vars.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"
#include "ui/UIController.h"
#include "ui/hub/UISelectionMenu.h"

namespace korvath {

void UIGetStars::init() {
    UIWindow::init();
    connectButton(*this, "ui_universal_btn_ok", this, UIController::hideTopWindow);
    connectButton(*this, "ui_fb_btn_share_on_fb", this, offerPost);
    connectButton(*this, "ui_fb_btn_invite", this, [] {
        // Closes this window first; the other way round, the invite window would be the top one
        // and be closed at once.
        UIController::hideTopWindow();
        UIController::openInvite();
    });
}

void UIGetStars::show() {
    UIController::tweenKids(*this, {.delayVar = 0.05, .timeVar = 0.4, .startKidIndex = 3});
    UIWindow::show();
}

void UIGetStars::offerPost() {
    // Picks the wording only: both alerts lead to the same confirmation, so a post without a star
    // is still possible.
    const bool isStarDue = Vars::player->canIGetStarForPost();
    UIController::showAlert(UIController::alertYES, isStarDue ? "UI_ALERT_STAR_FOR_POST" : "UI_ALERT_POST_ONCE",
                            isStarDue ? "UI_ALERT_HEAD_STAR_FOR_POST" : "UI_ALERT_HEAD_POST_ONCE", postConfirmed);
}

void UIGetStars::postConfirmed() {
    if (!ExternalUtils::checkFacebook()) return;
    Player& player = *Vars::player;
    player.postOnFacebook("default");
    // Asked again here, as the answer in `offerPost` only chose the text. The post above goes out
    // either way.
    if (!player.canIGetStarForPost()) return;

    player.getStarForPost();
    UIController::gameMap->update();
    UIController::onStarsAvailable();
}

}  // namespace korvath

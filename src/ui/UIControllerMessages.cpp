// What the window manager tells the player: alerts, floating words, achievements and new stars.

#include <cmath>

#include <fmt/format.h>

#include "app/Vars.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"
#include "ui/UIController.h"
#include "ui/alerts/UIAchievementPop.h"
#include "ui/alerts/UIAlertAbstract.h"
#include "ui/alerts/UITextPop.h"
#include "ui/heroroom/UIHeroRoom.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hub/UISubLeaderBoard.h"
#include "ui/hud/UIInGame.h"
#include "ui/results/UILevelComplete.h"
#include "ui/social/UIGetStars.h"
#include "ui/social/UIInvite.h"
#include "ui/social/UIPostOnFb.h"
#include "utils/Locale.h"

namespace korvath {

// Fills the alert before showing it. Each alert is one shared window, so a second call with the
// same one overwrites the first call's texts and drops its callbacks.
void UIController::showAlert(const std::shared_ptr<UIAlertAbstract>& alert, std::string_view message,
                             std::string_view header, Callback onOk, Callback onCancel) {
    alert->setUp(message, header, std::move(onOk), std::move(onCancel));
    showWindow(alert);
}

void UIController::showShareAlert(std::string_view shareId, Callback callback) {
    // Without a share window the callback is dropped uncalled, so a caller must not depend on it
    // to carry on.
    if (!sharePopUp) return;
    sharePopUp->setShareProperties(shareId, std::move(callback));
    showWindow(sharePopUp);
}

void UIController::showNoFacebookAlert(Callback onYes, Callback onNo) {
    showAlert(alertYES, "UI_ALERT_NO_FACEBOOK", "", std::move(onYes), std::move(onNo));
}

void UIController::showNoInternetAlert() {
    showAlert(alertOK, "UI_ALERT_NO_INTERNET");
}

void UIController::showRateAlert(Callback onYes) {
    showAlert(alertYES, "UI_ALERT_RATE", "", std::move(onYes));
}

// "Yes" opens the hero room and leaves `onNo` uncalled, so whatever the caller put off until the
// answer does not happen then. The alert closes itself before the answer runs, so it is not the
// hero room that gets closed.
void UIController::offerUpgrade(Callback onNo) {
    showAlert(
        alertYES, "UI_ALERT_STARS_UPGRADE", "UI_ALERT_HEAD_STARS_UPGRADE", [] { showWindow(heroRoom); },
        std::move(onNo));
}

void UIController::onStarsNeeded() {
    showAlert(alertYES, "UI_ALERT_STARSNEEDED", "UI_ALERT_HEAD_STARSNEEDED", [] { showWindow(getStars); });
}

void UIController::onStarsAvailable() {
    const auto message = fmt::format("{} {} {}", Locale::translate("UI_ALERT_GOT_STARS1"), Vars::player->starsAvailable,
                                     Locale::translate("UI_ALERT_GOT_STARS2"));
    showAlert(alertYES, message, "UI_ALERT_HEAD_STARS_BOUGHT", [] { showWindow(heroRoom); });
}

void UIController::openLeaderBoards() {
    if (ExternalUtils::checkFacebook()) gameMap->showSubWindow(gameMap->leaders);
}

void UIController::openInvite() {
    if (ExternalUtils::checkFacebook()) showWindow(invite);
}

void UIController::popMessage(std::string_view text, double x, double y, platform::Sprite* container,
                              Direction direction, std::uint32_t color, double flyOutTime, std::string_view font,
                              double fontSize) {
    // Below, `x` and `y` are in the container's own coordinates. The word animates its inner text
    // and not itself, so this place holds although its tweens start in the constructor.
    if (!container) return;
    container->emplaceChild<UITextPop>(text, direction, color, flyOutTime, font, fontSize)->setPosition(x, y);
}

// The word goes into the object's parent, so it does not scale, turn or vanish with the object.
// For an object without a parent nothing is shown.
void UIController::popMessageOverObject(std::string_view text, platform::DisplayObject& object, Direction direction,
                                        std::uint32_t color, double flyOutTime) {
    const auto bounds = object.bounds();
    popMessage(text, bounds.center().x, bounds.top(), object.parent(), direction, color, flyOutTime);
}

void UIController::showAchievementPopUp(const Achievement& achievement) {
    if (!inGame) return;
    platform::Sprite& layer = Vars::game ? *inGame : *uiContainer;
    // One strip container serves both layers. It is set at the visible left edge because the
    // strips come to rest at x 0 within it.
    layer.addChild(achievementsPopUpContainer)->setX(Vars::VISIBLE_STAGE_X_LEFT);
    UIAchievementPop::showIn(*achievementsPopUpContainer, achievement);
}

void UIController::onStarAdded() {
    if (!inGame) return;
    if (!Vars::game) {
        gameMap->effectStarAdded();
        return;
    }
    inGame->newStarEffect();
    if (levelComplete->isOn()) levelComplete->effectAddStar();
}

// Cuts off the fraction and groups the digits from the right: 1234567.8 with `groups` 3 gives "1
// 234 567". `groups` must not be 0, as it is a divisor.
std::string UIController::formatWithSpacesInt(double value, std::size_t groups) {
    const std::string digits = fmt::format("{:.0f}", std::trunc(std::abs(value)));
    // Compared with -1 rather than 0, so that -0.5, which is cut to 0, does not read "-0".
    std::string text = value <= -1 ? "-" : "";
    for (auto digitsLeft = digits.size(); const char digit : digits) {
        text += digit;
        // Counts the digits still to come: of 7, 6 are left after the first, so a space follows
        // it. The test against 0 keeps a space off the end.
        if (--digitsLeft > 0 && digitsLeft % groups == 0) text += ' ';
    }
    return text;
}

}  // namespace korvath

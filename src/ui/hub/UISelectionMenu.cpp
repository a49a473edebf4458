/*
 * Runs the hub, where sub-windows take turns beneath the top bar and the sliding panel. `init`
 * builds them from clips of the hub's own layout, and `showSubWindow` swaps them in
 * `subContainer`, with `shownSubWindow_` as the record of the current one. `update` copies the
 * player's stars, score and progress to the bar and refreshes the chapter selection. General
 * button presses go to one handler, which opens or closes the panel.
 */
#include "ui/hub/UISelectionMenu.h"

#include <numbers>

#include "app/Vars.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/heroroom/UIHeroRoom.h"
#include "ui/hub/MenuChoices.h"
#include "ui/hub/UIMainMenu.h"
#include "ui/hub/UISubHelp.h"
#include "ui/hub/UISubLeaderBoard.h"
#include "ui/hub/UISubPedia.h"
#include "ui/hub/UISubSelection.h"
#include "ui/social/UIGetStars.h"

namespace korvath {

using platform::Ease;
using std::numbers::pi;

template <class SubWindow>
std::shared_ptr<SubWindow> UISelectionMenu::makeSubWindow(std::string_view clipName) {
    auto window = std::make_shared<SubWindow>(requireControl(*this, clipName));
    window->init();
    return window;
}

void UISelectionMenu::init() {
    initTopBar();
    initSlidingPanel();
    connectAllButtons(*this, this, [this](const std::string& button) { generalButtonsHandler(button); });

    help = makeSubWindow<UISubHelp>("ui_help");
    pedia = makeSubWindow<UISubPedia>("ui_mp_icons");
    leaders = makeSubWindow<UISubLeaderBoard>("ui_lb");
    selection = makeSubWindow<UISubSelection>("ui_sm_chs");
    subContainer = std::make_shared<Sprite>();
    // Just above the lowest child and below the others, so what lies higher in the hub still
    // covers the sub-window.
    addChildAt(subContainer, 1);
    UIWindow::init();
}

void UISelectionMenu::initTopBar() {
    const auto topBar = requireControl(*this, "ui_sm_top");
    requireControl(*topBar, "ui_sm_top_background")->setTouchable(false);
    tfStars = requireText(*topBar, "ui_sm_top_txt_stars");
    tfScore = requireText(*topBar, "ui_sm_top_txt_score");
    progressLine = requireControl(*topBar, "ui_sm_top_progress_bar_line");
    const auto offerStars = [] { UIController::showWindow(UIController::getStars); };
    star_ = connectButton(*topBar, "ui_sm_top_btn_star", this, offerStars);
    connectButton(*topBar, "ui_sm_top_btn_get_more_stars", this, offerStars);
    connectButton(*topBar, "ui_top_btn_back", this, [this] {
        // A copy, because going back may replace `shownSubWindow_` while the call is still running
        // in the old one.
        const auto shown = shownSubWindow_;
        shown->onBtnBack();
    });
}

void UISelectionMenu::initSlidingPanel() {
    slidingPanel = requireControl(*this, "ui_sm_sp");
    slidingPanel->setY(slidingPanelClosedY);
    slidingPanelArrow = requireControl(*slidingPanel, "ui_sp_btn_arrow");
    // Only an indicator: it turns with the panel and takes no touches itself.
    slidingPanelArrow->setTouchable(false);
    connectButton(*slidingPanel, "ui_sp_btn_upgrades", this, [] { UIController::showWindow(UIController::heroRoom); });
    connectMenuChoices(*slidingPanel, this, Stats::EXTERNAL_LINK_COMIC_SLIDE);
}

void UISelectionMenu::update() {
    tfStars->setText(std::to_string(Vars::player->starsAvailable));
    tfScore->setText(UIController::formatWithSpacesInt(Vars::player->experiencePoints));
    progressLine->setScaleX(Vars::player->getScaleForProgress());
    selection->update();
}

void UISelectionMenu::show() {
    showDefaultSubWindow();
    UIWindow::show();
}

void UISelectionMenu::showDefaultSubWindow() {
    showSubWindow(selection);
}

void UISelectionMenu::showSubWindow(const std::shared_ptr<UIWindowSub>& window) {
    window->update();
    // Must be read before the main menu is hidden, or it could no longer tell where the player
    // came from.
    window->fromMain = UIController::mainMenu->isOnScreen();
    if (window->fromMain) UIController::hideWindow(*UIController::mainMenu);
    // Comes after the steps above, so asking for the window already shown still refreshes it and
    // lifts the main menu off.
    if (window == shownSubWindow_) return;

    if (shownSubWindow_) shownSubWindow_->hide();
    // Detaches without disposing, since the hub keeps its sub-windows for the next time.
    subContainer->removeChildren();
    shownSubWindow_ = subContainer->addChild(window);
    window->show();
}

void UISelectionMenu::effectStarAdded() {
    star_->setScale(1.8);
    star_->setRotation(0);
    // Two tweens run side by side, as the scale settles in 0.6 s and the full turn takes 0.8 s.
    restartTween(*star_, 0.6, Ease::InOutElastic).scale(1);
    UIController::juggler->tween(star_, 0.8, Ease::OutBack).rotation(2 * pi);
    update();
}

/// Every press in the hub closes the panel, the menu button's included: that one first sends a panel that
/// is not open towards the open place, so only a panel that rests closed stays on its way up.
void UISelectionMenu::generalButtonsHandler(const std::string& button) {
    if (button == "ui_mm_btn_menu" && slidingPanel->y() > slidingPanelOpenY) slidePanelTo(slidingPanelOpenY, pi);
    // The tween has not moved the panel yet, so its y is still that of the press. At 632 the test
    // in `slidingPanelHide` fails and the opening stands; at 302 no opening was begun, and the
    // panel is sent down.
    slidingPanelHide();
}

void UISelectionMenu::slidingPanelHide() {
    if (slidingPanel->y() < slidingPanelClosedY) slidePanelTo(slidingPanelClosedY, 0);
}

// Arrow and panel share one duration and easing, so the half turn ends just as the panel arrives.
void UISelectionMenu::slidePanelTo(double panelY, double arrowRotation) {
    UIController::juggler->tween(slidingPanelArrow, slidingPanelSlideTime, Ease::In).rotation(arrowRotation);
    UIController::juggler->tween(slidingPanel, slidingPanelSlideTime, Ease::In).y(panelY);
}

}  // namespace korvath

// The registry of windows and their stack. Alerts and messages are in UIControllerMessages.cpp, and the
// slides in UIControllerMotion.cpp.

#include "ui/UIController.h"

#include <algorithm>
#include <ranges>

#include "app/Vars.h"
#include "platform/animation/Juggler.h"
#include "progression/online/ExternalUtils.h"
#include "sound/SoundManager.h"
#include "ui/achievements/UIAchievements.h"
#include "ui/alerts/UIAlertAbstract.h"
#include "ui/briefing/UICharChooser.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/extras/UICredits.h"
#include "ui/extras/UIExtras.h"
#include "ui/extras/UIOptions.h"
#include "ui/heroroom/UIHeroRoom.h"
#include "ui/hub/UIMainMenu.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hud/UIInGame.h"
#include "ui/hud/UITipsController.h"
#include "ui/results/UIEndGame.h"
#include "ui/results/UILevelComplete.h"
#include "ui/social/UIGetStars.h"
#include "ui/social/UIInvite.h"
#include "ui/social/UIPostOnFb.h"

namespace korvath {

using platform::Sprite;

namespace {

constexpr double ACHIEVEMENT_POP_UPS_Y = 86;

/// For each window that has been built: disposes it and clears its field of the registry.
std::vector<UIController::Callback> releasers;

// `field` must outlive the releaser, which keeps a reference to it; the registry's static fields
// do. The releaser is added before the window is filled, so reset() also disposes one whose init()
// did not finish.
template <class Window, class Field>
void build(std::shared_ptr<Field>& field, std::string_view symbol, const reel::Library& library = *Vars::libraryUI) {
    field = std::make_shared<Window>();
    // The field is null before dispose() runs, so code called from there finds no half-disposed
    // window in the registry. The exchanged pointer keeps the object alive until the call ends.
    releasers.emplace_back([&field] { std::exchange(field, nullptr)->dispose(); });
    buildFromSymbol(*field, symbol, library);
    field->init();
}

// Needs a stack that is not empty. The window leaves the stack before hide() runs, so the one
// below already counts as the top. The caller then moves the locker.
std::shared_ptr<UIWindow> popAndHide() {
    auto window = UIController::stack.back();
    UIController::stack.pop_back();
    window->hide();
    return window;
}

}  // namespace

// Held weakly, so the root must still exist whenever a window is shown.
std::weak_ptr<Sprite> UIController::root;
std::shared_ptr<Sprite> UIController::uiContainer = std::make_shared<Sprite>();
std::shared_ptr<platform::DisplayObject> UIController::sprLocker;
std::vector<std::shared_ptr<UIWindow>> UIController::stack;
std::shared_ptr<platform::Juggler> UIController::juggler = std::make_shared<platform::Juggler>();
bool UIController::uiBusy = false;
std::shared_ptr<Sprite> UIController::achievementsPopUpContainer = std::make_shared<Sprite>();

std::shared_ptr<UIInGame> UIController::inGame;
std::shared_ptr<UIMainMenu> UIController::mainMenu;
std::shared_ptr<UISelectionMenu> UIController::gameMap;
std::shared_ptr<UIHeroRoom> UIController::heroRoom;
std::shared_ptr<UIAchievements> UIController::achievements;
std::shared_ptr<UIOptions> UIController::options;
std::shared_ptr<UILevelComplete> UIController::levelComplete;
std::shared_ptr<UIStartMission> UIController::missionStart;
std::shared_ptr<UISelectHero> UIController::selectHero;
std::shared_ptr<UISelectComp> UIController::selectComp;
std::shared_ptr<UIAlertAbstract> UIController::alertOK;
std::shared_ptr<UIAlertAbstract> UIController::alertYES;
std::shared_ptr<UIAlertAbstract> UIController::alertINFO;
std::shared_ptr<UIAlertAbstract> UIController::alertWAIT;
std::shared_ptr<UIPostOnFb> UIController::sharePopUp;
std::shared_ptr<UIExtras> UIController::extras;
std::shared_ptr<UICredits> UIController::credits;
std::shared_ptr<UIEndGame> UIController::endGame;
std::shared_ptr<UIInvite> UIController::invite;
std::shared_ptr<UIGetStars> UIController::getStars;
std::shared_ptr<UITipsController> UIController::tipsController;

void UIController::initializeWindows() {
    root.lock()->addChild(uiContainer);
    sprLocker = createDimmer();
    buildWindows();

    // The hub goes first so that it is the bottom of the stack, which hideWindow leaves open.
    showWindow(gameMap);
    showWindow(mainMenu);
    uiContainer->addChild(achievementsPopUpContainer)->setPosition(Vars::VISIBLE_STAGE_X_LEFT, ACHIEVEMENT_POP_UPS_Y);

    ExternalUtils::showNoFacebookAlert = showNoFacebookAlert;
    ExternalUtils::showNoInternetAlert = showNoInternetAlert;
    ExternalUtils::showRateAlert = showRateAlert;
}

void UIController::buildWindows() {
    // The HUD comes from `Vars::library`; the other windows use the default, `Vars::libraryUI`,
    // which is dereferenced at each call and so must be loaded by now.
    build<UIInGame>(inGame, "mc_ui_ingame", *Vars::library);
    build<UIMainMenu>(mainMenu, "mc_ui_main_menu");
    build<UISelectionMenu>(gameMap, "mc_selection_menu");
    build<UIHeroRoom>(heroRoom, "mc_ui_hero_room");
    build<UIAchievements>(achievements, "mc_ui_achievements");
    build<UIOptions>(options, "mc_ui_options");
    build<UILevelComplete>(levelComplete, "mc_ui_level_complete");
    build<UIStartMission>(missionStart, "ui_start_mission");
    build<UISelectHero>(selectHero, "ui_change_hero");
    build<UISelectComp>(selectComp, "ui_change_comp");
    build<UIAlertOkCancel>(alertOK, "ui_alert_ok_cancel");
    build<UIAlertYesNo>(alertYES, "ui_alert_yes_no");
    build<UIAlertInfo>(alertINFO, "ui_alert_info_ok");
    build<UIAlertWait>(alertWAIT, "ui_alert_wait");
    build<UIPostOnFb>(sharePopUp, "ui_post");
    build<UIExtras>(extras, "ui_extras");
    build<UICredits>(credits, "ui_credits");
    build<UIEndGame>(endGame, "ui_endgame");
    build<UIInvite>(invite, "ui_invite");
    build<UIGetStars>(getStars, "ui_getstars");
    tipsController = std::make_shared<UITipsController>();
}

void UIController::reset() {
    stack.clear();
    // Taking the list out first leaves an empty one for the next build. The windows go before the
    // container and the juggler, which their dispose() may still use.
    for (const auto& release : std::exchange(releasers, {})) release();
    tipsController.reset();
    sprLocker.reset();
    // The new object is in place before the old one is disposed, so these pointers do not become
    // null.
    std::exchange(achievementsPopUpContainer, std::make_shared<Sprite>())->dispose();
    std::exchange(uiContainer, std::make_shared<Sprite>())->dispose();
    std::exchange(juggler, std::make_shared<platform::Juggler>())->dispose();
    root.reset();
    uiBusy = false;
}

void UIController::showWindow(const std::shared_ptr<UIWindow>& window) {
    Vars::_log("UI SHOW WINDOW " + window->name());
    showUI();
    root.lock()->addChild(uiContainer);
    // A window that is open already comes to the top. A second entry would outlast it and lock all below.
    std::erase(stack, window);
    stack.push_back(window);
    // Adding a child again moves it to the top, so the locker and then the window end up as the
    // top two: A, locker, B becomes B, locker, A when A is shown again.
    uiContainer->addChild(sprLocker);
    uiContainer->addChild(window);
    window->show();
    window->update();
    Vars::soundManager->playFxSound("sfx_menus_ui_window");
}

void UIController::hideTopWindow() {
    if (stack.empty()) return;
    popAndHide();
    updateLocker();
}

void UIController::hideWindow(const UIWindow& window) {
    // With hub, menu and options open, hiding the menu closes options and the menu and leaves the
    // hub. If `window` is not on the stack, everything above the bottom one is hidden.
    while (stack.size() > 1) {
        if (popAndHide().get() == &window) break;
    }
    updateLocker();
}

void UIController::hideAllUIWindows() {
    while (!stack.empty()) popAndHide();
    updateLocker();
}

void UIController::doHideWindowComplete(UIWindow& window) {
    uiContainer->removeChild(window);
}

void UIController::updateLocker() {
    if (!sprLocker) return;
    // Not inside the top window: that may still be sliding in, and would leave the windows below open to touches.
    sprLocker->removeFromParent();
    // The index is read after the locker has been taken out, or it could be one too high. From
    // map, options, locker, alert, with options now on top of the stack, it is 1 and the order
    // becomes map, locker, options, alert.
    uiContainer->addChildAt(sprLocker, stack.empty() ? 0 : uiContainer->getChildIndex(*stack.back()));
}

void UIController::showUI() {
    uiContainer->setVisible(true);
}

void UIController::hideAllUI() {
    // The stack is left alone, so showUI brings the same windows back.
    uiContainer->setVisible(false);
    uiBusy = false;
}

void UIController::updateAllVisibleWindows() {
    // A copy, as an update() that shows or closes a window would invalidate iterators into
    // `stack`.
    const auto windows = stack;
    for (const auto& window : windows | std::views::reverse) window->update();
}

void UIController::updateAfterSpend() {
    // The fields are null before the build and after a reset.
    if (heroRoom && heroRoom->isOnScreen()) heroRoom->update();
    if (gameMap && gameMap->isOnScreen()) gameMap->update();
}

}  // namespace korvath

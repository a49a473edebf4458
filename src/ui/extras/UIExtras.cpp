/*
 * Trims the column of extras to what the build allows, then sends its presses through one handler
 * that tells buttons apart by name. `init` removes the excluded buttons before it connects the
 * rest. The credits open on top of this window; for other buttons it closes first, and the hub or
 * an outside page takes over.
 */
#include "ui/extras/UIExtras.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/net/Browser.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/extras/UICredits.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hub/UISubHelp.h"
#include "ui/hub/UISubPedia.h"

namespace korvath {

void UIExtras::init() {
    container = requireControl(*this, "mc_extras_button_container");
    // Kept before an exclusion can move the container. Each pass centres from this value, so two
    // passes, say for mobile and for beta, do not add up their shifts.
    contInitY = container->y();
    if (Vars::isWeb()) excludeButtons(Config::excludeWeb);
    if (Vars::isMobile()) excludeButtons(Config::excludeMobile);
    if (Vars::isPC()) excludeButtons(Config::excludePc);
    if (BuildData::isBETA) excludeButtons(Config::excludeBeta);

    connectAllButtons(*this, this, [this](const std::string& button) { onButton(button); });
    UIWindow::init();
}

void UIExtras::excludeButtons(std::span<const std::string_view> names) {
    for (const auto name : names) {
        // A name with no button in the container is passed over, so the lists may overlap.
        if (const auto button = container->getChildByName(name)) button->dispose();
    }
    // The rows close up from the top, at y = 0, 75, 150 and so on. With six buttons left, the
    // container then moves down by (584 - 75 * 6) / 2 = 67 px.
    for (int row = 0; const auto& button : container->children()) button->setY(btnHeight * row++);
    container->setY(contInitY + (contHeight - btnHeight * container->numChildren()) / 2);
}

void UIExtras::show() {
    Stats::send(Stats::INTERNAL_OPEN_EXTRAS);
    UIWindow::show();
}

void UIExtras::onButton(const std::string& button) {
    if (button == "ui_ex_btn_credits") {
        UIController::showWindow(UIController::credits);
        return;
    }

    // Comes before the tests, so a name that matches none of them still closes the window.
    UIController::hideTopWindow();
    UISelectionMenu& hub = *UIController::gameMap;
    if (button == "ui_ex_btn_help") {
        hub.showSubWindow(hub.help);
    } else if (button == "ui_ex_btn_monstr") {
        hub.showSubWindow(hub.pedia);
    } else if (button == "ui_ex_btn_rate") {
        ExternalUtils::rate();
        Stats::send(Stats::EXTERNAL_LINK_RATE);
    } else if (button == "ui_ex_btn_fb") {
        platform::Browser::open(Config::EXT_URL_KORVATH_FACEBOOK);
        Stats::send(Stats::EXTERNAL_LINK_FB);
    } else if (button == "ui_ex_btn_twi") {
        platform::Browser::open(Config::EXT_URL_KORVATH_TWITTER);
        Stats::send(Stats::EXTERNAL_LINK_TWITTER);
    } else if (button == "ui_ex_btn_steam") {
        Stats::send(Stats::EXTERNAL_LINK_PLAY_PC);
    } else if (button == "ui_ex_btn_appstore") {
        Stats::send(Stats::EXTERNAL_LINK_PLAY_IOS);
    } else if (button == "ui_ex_btn_google") {
        Stats::send(Stats::EXTERNAL_LINK_PLAY_ANDROID);
    }
}

}  // namespace korvath

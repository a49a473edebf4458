/*
 * Runs the title screen, whose particle effects are made once in `init`, started by `show` and
 * stopped by `hide`. Play merely hides the window.
 */
#include "ui/hub/UIMainMenu.h"

#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "platform/particles/ParticleSystem.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/hub/MenuChoices.h"

namespace korvath {

void UIMainMenu::init() {
    hideDirection = Direction::Right;
    connectButton(*this, "ui_mm_btn_play", this, [this] { UIController::hideWindow(*this); });
    connectMenuChoices(*this, this, Stats::EXTERNAL_LINK_COMIC_MAIN);

    for (const auto* name : {"par_ui_main_menu1", "par_ui_main_menu2", "par_ui_main_menu3"}) {
        psEffects.push_back(addChild(Config::getParticleSystem(name)));
        // Done once, here: later openings and closings start and stop the effects but leave them
        // in the juggler.
        UIController::juggler->add(psEffects.back());
    }
    UIWindow::init();
}

void UIMainMenu::show() {
    for (const auto& effect : psEffects) effect->start();
    UIController::tweenKids(*this);
    UIWindow::show();
}

void UIMainMenu::hide() {
    for (const auto& effect : psEffects) effect->stop();
    UIWindow::hide();
}

}  // namespace korvath

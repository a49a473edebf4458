/*
 * Wires the window's two buttons, one to a web page and one to closing the top window, before the
 * base class's `init`.
 */
#include "ui/results/UIEndGame.h"

#include "config/Config.h"
#include "platform/net/Browser.h"
#include "ui/UIController.h"

namespace korvath {

void UIEndGame::init() {
    connectButton(*this, "ui_ex_btn_credits", this, [] { platform::Browser::open(Config::EXT_URL_KORVATH_COMIX); });
    connectButton(*this, "ui_universal_btn_ok", this, UIController::hideTopWindow);
    UIWindow::init();
}

}  // namespace korvath

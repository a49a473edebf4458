#include "ui/UIWindow.h"

#include "ui/UIController.h"

namespace korvath {

void UIWindow::init() {
    btnX = getChildByName<platform::Button>("ui_universal_btn_x");
    if (btnX) btnX->addEventListener(this, platform::Event::TRIGGERED, [this] { onBtnX(); });
}

void UIWindow::show() {
    isOnScreen_ = true;
    setVisible(true);
    setTouchable(true);
    resumeClips(*this);
    UIController::twinWindowFrom(*this, showDirection);
}

void UIWindow::hide() {
    leaveScreen();
    // The second half of a double click would otherwise close the window beneath as well.
    setTouchable(false);
    UIController::twinWindowTo(*this, hideDirection, 0, SLIDE_TIME, [this] { onHideComplete(); });
}

void UIWindow::onHideComplete() {
    UIController::doHideWindowComplete(*this);
}

void UIWindow::onBtnX() {
    UIController::hideTopWindow();
}

}  // namespace korvath

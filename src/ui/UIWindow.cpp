#include "ui/UIWindow.h"

#include "platform/animation/Juggler.h"
#include "reel/display/Movie.h"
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
    resumeClips();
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

/// A clip leaves its scheduler whenever its window leaves the stage.
void UIWindow::resumeClips() {
    for (const auto& child : children()) {
        if (auto* clip = dynamic_cast<reel::Movie*>(child.get())) UIController::juggler->add(clip);
    }
}

}  // namespace korvath

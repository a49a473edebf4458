/*
 * Wraps a piece of the hub's art in a window standing where the art stood, and leads Back to the
 * default sub-window.
 */
#include "ui/hub/UIWindowSub.h"

#include "ui/UIController.h"
#include "ui/hub/UIMainMenu.h"
#include "ui/hub/UISelectionMenu.h"

namespace korvath {

UIWindowSub::UIWindowSub(platform::SpritePtr clip) : mc(std::move(clip)) {
    showDirection = Direction::Left;
    hideDirection = Direction::Right;
    setPosition(mc->position());
    addChild(mc)->setPosition(0, 0);
}

void UIWindowSub::onBtnBack() {
    // Cleared as it is read, so it serves for one Back.
    const bool returnsToMainMenu = std::exchange(fromMain, false);
    UIController::gameMap->showDefaultSubWindow();
    if (returnsToMainMenu) UIController::showWindow(UIController::mainMenu);
}

}  // namespace korvath

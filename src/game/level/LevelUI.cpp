/*
 * Passes a level's events on to the shared windows, or drops them when UIController::inGame is
 * null. That one pointer stands for the whole set: the tips controller and the results window get
 * no check of their own, so they must exist whenever inGame does.
 */
#include "game/level/LevelUI.h"

#include "app/Vars.h"
#include "progression/Player.h"
#include "ui/UIController.h"
#include "ui/hud/UIInGame.h"
#include "ui/hud/UITipsController.h"
#include "ui/results/UILevelComplete.h"

namespace korvath {

namespace {

bool hasWindows() {
    return UIController::inGame != nullptr;
}

}  // namespace

void LevelUI::resetTips() {
    if (hasWindows()) UIController::tipsController->reset();
}

void LevelUI::addTip(const platform::DisplayObject& marker) {
    if (hasWindows()) UIController::tipsController->addTipByObject(marker);
}

void LevelUI::showStart() {
    if (!hasWindows()) return;
    UIController::levelComplete->shareId.clear();
    UIController::inGame->updateOnStart();
    UIController::inGame->showMissionStartEffect();
}

bool LevelUI::isBusy() {
    // uiBusy counts even without windows, so it can hold such a level too.
    return UIController::uiBusy || (hasWindows() && UIController::inGame->isBusy());
}

void LevelUI::update(double scrollX) {
    if (!hasWindows()) return;
    UIController::inGame->update();
    // Tips advance only while the tutorial is on, though addTip accepts them at any time.
    if (Vars::player->showTutorial) UIController::tipsController->onUpdate(scrollX);
}

void LevelUI::showTimeChange(double seconds) {
    if (hasWindows()) UIController::inGame->timeChangeEffect(seconds);
}

void LevelUI::showEnd() {
    if (hasWindows()) UIController::inGame->showMissionEndEffect();
}

void LevelUI::showResults() {
    if (hasWindows()) UIController::showWindow(UIController::levelComplete);
}

}  // namespace korvath

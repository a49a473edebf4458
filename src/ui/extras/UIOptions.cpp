/*
 * Sets the two volumes and serves as the pause menu. `Vars::game` tells the two uses apart: it
 * decides which buttons `show` reveals, how much `onBtnX` closes, and whether aborting does
 * anything.
 */
#include "ui/extras/UIOptions.h"

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "progression/Saver.h"
#include "sound/SoundManager.h"
#include "sound/UISoundControl.h"
#include "ui/UIController.h"

namespace korvath {

void UIOptions::init() {
    btnOk = connectButton(*this, "ui_universal_btn_ok", this, [this] { onBtnX(); });
    btnContinue = connectButton(*this, "ui_op_btn_continue", this, [this] { onBtnX(); });
    btnAbort = connectButton(*this, "ui_op_btn_abort", this, [this] { onBtnAbort(); });
    volumeFx =
        std::make_shared<UISoundControl>(requireControl(*this, "ui_op_sound_control"), UISoundControl::VOLUME_FX);
    volumeMusic =
        std::make_shared<UISoundControl>(requireControl(*this, "ui_op_music_control"), UISoundControl::VOLUME_MUSIC);
    UIWindow::init();
}

void UIOptions::show() {
    const bool isInLevel = Vars::game != nullptr;
    btnAbort->setVisible(isInLevel);
    btnContinue->setVisible(isInLevel);
    btnOk->setVisible(!isInLevel);
    if (isInLevel) UIController::uiBusy = true;

    // Read from the sound manager at each opening, so the controls start from the volumes in
    // force.
    volumeFx->setVolume(Vars::soundManager->volumeFx());
    volumeMusic->setVolume(Vars::soundManager->volumeMusic());
    UIWindow::show();
}

void UIOptions::onBtnX() {
    Vars::saver->save();
    // In a level the whole interface goes, to uncover the game. Elsewhere only this window closes,
    // and the one beneath stays.
    if (Vars::game) {
        UIController::hideAllUIWindows();
        UIController::hideAllUI();
    } else {
        UIController::hideTopWindow();
    }
}

void UIOptions::onBtnAbort() {
    if (!Vars::game) return;
    // Must precede the call, so that `onGameComplete` finds a level time of 0.
    Vars::game->levelTime = 0;
    Vars::game->onGameComplete();
}

}  // namespace korvath

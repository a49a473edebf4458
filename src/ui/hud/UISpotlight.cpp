/*
 * Tweens the level's `timeMultiplier` and the opacity of a black layer at the bottom of the HUD.
 * The speaker is only a mark: no method here checks it, so a caller that must not undo another's
 * change asks `isOn` first.
 */
#include "ui/hud/UISpotlight.h"

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "platform/animation/Juggler.h"
#include "ui/Controls.h"
#include "ui/UIController.h"

namespace korvath {

using platform::Ease;

UISpotlight::UISpotlight(platform::Sprite& hud) : hud_(hud), blackTexture75(createDimmer()) {}

void UISpotlight::reset() {
    hideBlackBack(0);
    // Call this while the level runs at its own speed: if it were slowed to 0.1, later restores
    // would end at 0.1 too.
    initialTimeMult = Vars::game->timeMultiplier;
    speaker_ = nullptr;
}

void UISpotlight::slowGameTimeTo(double factor, double seconds) {
    const auto& level = Vars::game;
    if (!level) return;
    // A tween left running would overwrite the value set below.
    UIController::juggler->removeTweens(level.get());
    if (seconds > 0) {
        UIController::juggler->tween(level, seconds).value(level->timeMultiplier, factor);
    } else {
        level->timeMultiplier = factor;
    }
}

void UISpotlight::showBlackBack(double alpha, double seconds) {
    // A fade-out still under way would end by hiding the layer that is being shown here.
    UIController::juggler->removeTweens(blackTexture75.get());
    hud_.addChildAt(blackTexture75, 0);
    blackTexture75->setVisible(true);
    blackTexture75->setAlpha(seconds > 0 ? 0 : alpha);
    if (seconds > 0) UIController::juggler->tween(blackTexture75, seconds, Ease::InOut).alpha(alpha);
}

void UISpotlight::hideBlackBack(double seconds) {
    UIController::juggler->removeTweens(blackTexture75.get());
    const auto hide = [this] { blackTexture75->setVisible(false); };
    if (seconds > 0) {
        UIController::juggler->tween(blackTexture75, seconds, Ease::InOut).alpha(0).onComplete(this, hide);
    } else {
        hide();
    }
}

}  // namespace korvath

/*
 * Takes two pictures out of a library symbol, stretches one to the health ratio and lets a tween
 * fade the whole bar away.
 */
#include "enemies/HealthBar.h"

#include <algorithm>

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "reel/display/Library.h"

namespace korvath {
namespace {

constexpr double SLIVER = 0.00001;

}  // namespace

HealthBar::HealthBar() {
    const auto symbol = Vars::library->createDisplayObject("mc_ui_health_bar");
    bar = addChild(symbol->getChildByName("i_health"));
    addChild(symbol->getChildByName("i_over"));
    symbol->dispose();
    setVisible(false);
}

void HealthBar::show(double ratio, double fadeTime) {
    bar->setScaleX(std::clamp(ratio, SLIVER, 1.0));
    setVisible(true);
    setAlpha(1);

    auto& juggler = *Vars::game->juggler;
    // A second hit may come during the fade; the older tween would go on dimming the bar and hide
    // it too early.
    juggler.removeTweens(this);
    juggler.tween(this, fadeTime, platform::Ease::Out).alpha(0).onComplete(this, [this] { setVisible(false); });
}

}  // namespace korvath

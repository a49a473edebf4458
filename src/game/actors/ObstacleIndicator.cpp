/*
 * Flies a warning arrow from a given point to the right edge of the visible stage at the
 * obstacle's height, then fades it and takes it off its parent, which is what makes isShowing()
 * false again.
 */
#include "game/actors/ObstacleIndicator.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"

namespace korvath {

using platform::Ease;

ObstacleIndicator::ObstacleIndicator() : mc_(addChild(Vars::library->createMovie("gadget_obstacle_warning"))) {
    mc_->alignPivot(platform::HAlign::Right);
}

void ObstacleIndicator::show(double fromX, double fromY, const Obstacle& obstacle) {
    GamePlay& level = *Vars::game;
    setPosition(fromX, fromY);
    setAlpha(0.5);
    level.bgPlaneObstacles->addChild(sharedAs<ObstacleIndicator>());

    level.juggler->add(mc_);
    // When show() is called during a fade, that fade's tween has to go, or its callback would take
    // the arrow off the stage in mid-flight.
    level.juggler->removeTweens(this);
    level.juggler->tween(this, Config::COMPANION_SHOW_OBSTACLE_TIME, Ease::OutBounce)
        .moveTo(Config::STAGE_VISIBLE_RIGHT, obstacle.bounds().center().y)
        .alpha(1)
        .onComplete(this, [this] { fadeOut(); });
}

void ObstacleIndicator::fadeOut() {
    constexpr double SECONDS = 1;
    Vars::game->juggler->tween(this, SECONDS, Ease::OutBounce).alpha(0).onComplete(this, [this] {
        removeFromParent();
    });
}

}  // namespace korvath

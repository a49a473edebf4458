// How the window manager moves windows and their contents.

#include <ranges>

#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/system/Random.h"
#include "ui/Controls.h"
#include "ui/UIController.h"

namespace korvath {

using namespace platform;

namespace {

/// Where a window lies when it is wholly beyond that edge of the stage.
Point beyond(Direction edge) {
    switch (edge) {
        case Direction::Up: return {0, -Config::STAGE_HEIGHT};
        case Direction::Down: return {0, Config::STAGE_HEIGHT};
        case Direction::Left: return {-Config::STAGE_WIDTH, 0};
        case Direction::Right: return {Config::STAGE_WIDTH, 0};
        // Any other direction gives the resting place itself, so a window hidden that way fades
        // where it rests.
        default: return {};
    }
}

/// Replaces the slide under way, together with what was to follow it.
void slide(DisplayObject& object, Point to, double alpha, double seconds, UIController::Callback onComplete) {
    // A window shown again while it is still sliding out thus loses its pending `onHideComplete`,
    // which would otherwise run on a window that is back in use.
    auto& tween = restartTween(object, seconds, Ease::In).moveTo(to.x, to.y).alpha(alpha);
    if (onComplete) tween.onComplete(object, std::move(onComplete));
}

}  // namespace

// Scatters the kids from `startKidIndex` on and lets each grow into place in its own time. They
// end at scale 1, alpha 1 and no rotation, whatever they had before. An index past the last kid
// leaves nothing to do.
void UIController::tweenKids(Sprite& container, const PopIn& popIn) {
    // The tenth keeps scale and duration off zero: a spread of 0.4 and a draw of 0.5 give 0.1 +
    // 0.5 * 0.4 = 0.3.
    const auto aTenthAndUpTo = [](double spread) { return 0.1 + Random::next() * spread; };
    for (const auto& kid : container.children() | std::views::drop(popIn.startKidIndex)) {
        kid->setAlpha(popIn.initAlpha);
        kid->setScale(aTenthAndUpTo(popIn.initScaleVar));
        kid->setRotation(popIn.initRotation * Random::next());
        const double seconds = aTenthAndUpTo(popIn.timeVar);
        const double delay = aTenthAndUpTo(popIn.delayVar);
        restartTween(*kid, seconds, Ease::OutBack).delay(delay).scale(1).alpha(1).rotation(0);
    }
}

void UIController::twinWindowFrom(DisplayObject& object, Direction direction, double toAlpha, double seconds,
                                  Callback onComplete) {
    const Point start = beyond(direction);
    // Only the axis of travel jumps to the edge; the other keeps its value until the slide brings
    // both to 0.
    if (start.x != 0) object.setX(start.x);
    if (start.y != 0) object.setY(start.y);
    slide(object, {}, toAlpha, seconds, std::move(onComplete));
}

void UIController::twinWindowTo(DisplayObject& object, Direction direction, double toAlpha, double seconds,
                                Callback onComplete) {
    slide(object, beyond(direction), toAlpha, seconds, std::move(onComplete));
}

}  // namespace korvath

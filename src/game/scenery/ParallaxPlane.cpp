#include "game/scenery/ParallaxPlane.h"

#include "app/Debug.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "reel/display/Movie.h"

namespace korvath {

namespace {

constexpr double STEP = 200;       ///< px of the unscaled plane
constexpr double END_MARGIN = 50;  ///< px of the plane that are still beyond the stage when it stops

double finalXFor(double length) {
    constexpr double STAGES_FOR_A_SHORT_PLANE = 10;
    if (length < Config::STAGE_WIDTH) return -STAGES_FOR_A_SHORT_PLANE * Config::STAGE_WIDTH;
    return Config::STAGE_WIDTH + END_MARGIN - length;
}

}  // namespace

ParallaxPlane::ParallaxPlane(Sprite& source) : finalX_(finalXFor(source.width())) {
    setScaleX(source.scaleX());
    setScaleY(source.scaleY());

    for (const auto pieces = source.children(); const auto& piece : pieces) {
        const platform::Rectangle area = addChild(piece)->bounds();
        piece->setVisible(area.left() <= Config::STAGE_WIDTH);
        if (!piece->visible()) toShow_.emplace(static_cast<int>(std::floor(area.left() / STEP)), piece);
        toHide_.emplace(static_cast<int>(std::ceil(area.right() / STEP)), piece);
    }
    source.dispose();
}

void ParallaxPlane::addAnimationsToJuggler(const std::shared_ptr<platform::Juggler>& juggler) {
    juggler_ = juggler;
    for (const auto& piece : children()) animateWhileShown(*piece);
}

void ParallaxPlane::onUpdate(double time) {
    setX(x() - speed * time);
    // A plane that stops at its end still shows the pieces due there; it would never show them afterwards.
    if (isStoppable && isFinalReached()) setX(finalX_);
    setShownUpTo(toShow_, stepAt(Config::STAGE_WIDTH), true);
    setShownUpTo(toHide_, stepAt(0), false);
}

double ParallaxPlane::getProgress() const {
    return finalX_ == 0 ? 1 : std::abs(x() / finalX_);
}

int ParallaxPlane::stepAt(double stageX) const {
    return static_cast<int>(std::floor((stageX - x()) / STEP / scaleX()));
}

void ParallaxPlane::setShownUpTo(Schedule& schedule, int step, bool shown) {
    while (!schedule.empty() && schedule.begin()->first <= step) {
        const auto piece = schedule.extract(schedule.begin()).mapped();
        piece->setVisible(shown);
        animateWhileShown(*piece);
        if (!shown && Vars::DEBUG_ENABLED) Vars::debug->labeltext(numChildren(), name());
    }
}

// A piece plays only while it is shown, so the scheduler carries the few pieces on stage and not every piece of a long
// level; each starts its loop as it scrolls in.
void ParallaxPlane::animateWhileShown(DisplayObject& piece) {
    auto* movie = dynamic_cast<reel::Movie*>(&piece);
    const auto juggler = juggler_.lock();
    if (!movie || !juggler) return;
    if (piece.visible()) {
        juggler->add(movie);
    } else {
        juggler->remove(movie);
    }
}

void ParallaxPlane::onDispose() {
    toShow_.clear();
    toHide_.clear();
    Sprite::onDispose();
}

}  // namespace korvath

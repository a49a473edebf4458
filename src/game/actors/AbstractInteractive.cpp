/*
 * Moves an actor, keeps its hit box in step and counts its hit points. The box is measured
 * relative to the position in `updateInBounds`, and `placeRect` then only shifts it, which keeps
 * frames cheap.
 */
#include "game/actors/AbstractInteractive.h"

#include "config/Config.h"
#include "game/weapons/Weapon.h"

namespace korvath {

using platform::Event;

AbstractInteractive::AbstractInteractive() : rectOffScreen(Config::OFFSCREEN_RECTANGLE_DEFAULT) {
    addEventListener(this, Event::ADDED, [this](const Event& event) {
        // Only the actor's own addition counts, not that of an object inside it.
        if (event.target() != this) return;
        updateInBounds();
        addedOnStageActions();
    });
}

AbstractInteractive::~AbstractInteractive() = default;

void AbstractInteractive::onUpdate(double time) {
    if (speedRotation != 0) setRotation(rotation() + speedRotation * time);
    // The velocity turns before the move, so this frame already follows the new direction.
    if (speedAngular != 0) speed.rotateSelf(speedAngular * time);
    setPosition(x() + speed.x() * time, y() + speed.y() * time);
    placeRect();
    if (weapon) weapon->onUpdate(time);
}

void AbstractInteractive::onHit(double hitHp) {
    // `ALL_HP` takes off exactly what is left, giving 0. A normal hit may go below: 10 less 15
    // leaves -5.
    hp -= hitHp == ALL_HP ? hp : hitHp;
    isDead = hp <= 0;
}

void AbstractInteractive::setDisplay(std::shared_ptr<DisplayObject> display) {
    killDisplay();
    display_ = addChild(std::move(display));
    updateInBounds();
}

void AbstractInteractive::killDisplay() {
    if (const auto display = std::exchange(display_, nullptr)) display->dispose();
}

void AbstractInteractive::updateInBounds(double inflateRate) {
    if (!parent()) return;
    // Keeping 0.75 gives -0.125 for each side: a picture 200 px wide loses 25 px left and right,
    // leaving 150.
    if (inflateRate == DEFAULT_INFLATE_RATE) inflateRate = -(1 - defaultRectangleDeflationRate) / 2;
    const platform::Rectangle shown = bounds();
    inBounds = shown.inflated(shown.width * inflateRate, shown.height * inflateRate).translated(-x(), -y());
    placeRect();
}

void AbstractInteractive::onDispose() {
    weapon.reset();
    killDisplay();
    Sprite::onDispose();
}

}  // namespace korvath

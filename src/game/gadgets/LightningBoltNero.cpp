#include "game/gadgets/LightningBoltNero.h"

#include "game/actors/AbstractInteractive.h"

namespace korvath {

LightningBoltNero::LightningBoltNero(std::weak_ptr<AbstractInteractive> orig, std::weak_ptr<AbstractInteractive> dest)
    : orig_(std::move(orig)), dest_(std::move(dest)) {
    advanceTime(0);
    fadeOut();
}

void LightningBoltNero::advanceTime(double time) {
    // A dead monster is soon moved off the stage, and the bolt must not follow it there.
    if (const auto orig = lockAlive(orig_)) setPosition(orig->centerPT());
    if (const auto dest = lockAlive(dest_)) end_ = dest->centerPT();
    onUpdate(end_.x, end_.y, time);
}

}  // namespace korvath

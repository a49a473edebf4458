/*
 * Freezes a monster on construction, then on each update follows it, spins and deals damage until
 * the monster is dead or gone, or release is called. Release and disposal both go through thaw, so
 * the victim is unfrozen either way. The net refers to its victim weakly and does not keep it
 * alive.
 */
#include "game/gadgets/SuturaNet.h"

#include "app/Vars.h"
#include "enemies/Monster.h"
#include "game/actors/Effects.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"

namespace korvath {

namespace {

constexpr double LARGEST_SCALE = 1.3;
constexpr double MESH_ALPHA = 0.7;
constexpr double FADE_TIME = 0.3;              ///< s, in and out
constexpr double SPIN = std::numbers::pi / 2;  ///< rad/s

}  // namespace

SuturaNet::SuturaNet(const std::shared_ptr<Monster>& victim, double damagePerSec)
    : target_(victim), damagePerSec_(damagePerSec), mc_(addChild(Vars::library->createMovie("gadget_sutura_net"))) {
    victim->isFrozen = true;
    mc_->alignPivot();
    // As wide as the picture, measured without the monster's own scale.
    const double side = victim->display()->width();
    mc_->setWidth(side);
    mc_->setHeight(side);
    // Caps the mesh on a wide monster and makes its scale uniform again.
    if (mc_->scaleX() >= LARGEST_SCALE) mc_->setScale(LARGEST_SCALE);
    mc_->setAlpha(MESH_ALPHA);
    springIn(*this, {.scale = 4, .seconds = FADE_TIME});
}

void SuturaNet::onUpdate(double time) {
    const auto victim = lockAlive(target_);
    if (!victim) return release();

    setPosition(victim->position() + victim->inBounds.center());
    setRotation(rotation() + SPIN * time);
    mc_->advanceTime(time);
    // Damage follows elapsed time, not frames: 20 per second over a 0.05 s frame is 1.
    victim->onHit(damagePerSec_ * time);
    if (victim->isDead) release();
}

void SuturaNet::release() {
    // Must come before thaw, which drops the target.
    if (const auto victim = lockAlive(target_)) victim->playStateArmature();
    thaw();
    isReleased_ = true;
    fadeAndDispose(*this, FADE_TIME);
}

bool SuturaNet::holds(const Monster& monster) const {
    return target_.lock().get() == &monster;
}

void SuturaNet::thaw() {
    // A plain lock, so that a dead monster which still exists is unfrozen too.
    if (const auto victim = target_.lock()) victim->isFrozen = false;
    target_.reset();
}

void SuturaNet::onDispose() {
    thaw();
    Sprite::onDispose();
}

}  // namespace korvath

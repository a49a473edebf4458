/*
 * Interrupts the flight for one lunge animation, deals the damage when it has finished, and gives
 * the monster back to the same flight on exit.
 */
#include "enemies/states/MStateCloseAttack.h"

#include "config/ActorConstants.h"
#include "enemies/Monster.h"
#include "enemies/states/MStateFly.h"
#include "platform/skeleton/Armature.h"

namespace korvath {
namespace {

constexpr double LUNGE_FADE = 0.07;  ///< s

}  // namespace

MStateCloseAttack::MStateCloseAttack(Monster& monster, std::shared_ptr<MStateFly> flight)
    : MStateAbstract(monster), flight_(std::move(flight)) {
    animationId = ActorConstants::ENEMY_MONST_STATE_CLOSEATT;
}

void MStateCloseAttack::onEnter() {
    flight_->onExit();
    slave.playArmature(animationId, LUNGE_FADE);
}

void MStateCloseAttack::update(double /*time*/) {
    // Triggers are not polled here: the end of the animation is what brings on the damage.
    if (!slave.armature->isPlaying()) slave.onCloseHeroDamage();
}

void MStateCloseAttack::onExit() {
    // The flight resumes where it was, told to accelerate but without a call to its onEnter.
    slave.state = flight_;
    flight_->accelerate();
    slave.playStateArmature();
}

}  // namespace korvath

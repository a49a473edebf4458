/*
 * Turns what the eyes see into key presses. Each beat queues a new decision and carries out the
 * oldest one, so the queue's length is the reaction time. The eyes measure speed over one beat, so
 * glances and game steps must alternate.
 */
#include "support/autopilot/Autopilot.h"

#include "app/Vars.h"
#include "platform/system/Clock.h"
#include "support/GameHarness.h"
#include "support/autopilot/Navigator.h"

namespace korvath::test {

using platform::KeyboardEvent;

Autopilot::Autopilot(GameHarness& game, Reflexes reflexes)
    : game_(game),
      reflexes_(reflexes),
      eyes_(*Vars::game, Navigator::BEAT),
      thrusts_(reflexes.reactionBeats, false),
      slips_(std::lround(platform::Clock::seconds() / Navigator::BEAT)) {}

Autopilot::~Autopilot() {
    setThrust(false);
}

void Autopilot::flyOneBeat() {
    const Sight sight = eyes_.glance();
    thrusts_.push_back(Navigator(sight).shouldThrust(thrusts_));
    // A slip leaves the key as it was, but its decision is still dropped below, so the delay stays
    // the same.
    if (!std::bernoulli_distribution(reflexes_.slipChance)(slips_)) setThrust(thrusts_.front());
    thrusts_.pop_front();
    releaseSpecial(sight.callsForSpecial);
    game_.step(Navigator::BEAT_FRAMES);
}

void Autopilot::setThrust(bool isThrusting) {
    if (std::exchange(isThrusting_, isThrusting) != isThrusting) game_.key(KeyboardEvent::UP, isThrusting);
}

void Autopilot::releaseSpecial(bool isCalledFor) {
    constexpr int BEATS_BETWEEN_SPECIALS = 30;
    beatsCallingForSpecial_ = isCalledFor ? beatsCallingForSpecial_ + 1 : 0;
    // With reactionBeats at 2 the key is pressed on beats 3, 33, 63 of an unbroken call.
    if (beatsCallingForSpecial_ % BEATS_BETWEEN_SPECIALS != reflexes_.reactionBeats + 1) return;
    for (const bool isDown : {true, false}) game_.key(KeyboardEvent::SPACE, isDown);
}

}  // namespace korvath::test

/*
 * Ties a playing voice to the clock: position and completion follow the start time and a timer,
 * not what a device has played. Changes of volume and stops go through the mixer, whose lock keeps
 * them apart from rendering. Completion calls the listener at most once.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/system/Clock.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, double seconds, const SoundTransform& transform)
    : voice_(std::move(voice)),
      transform_(transform),
      startTime_(Clock::seconds()),
      duration_(seconds),
      completion_(
          this, seconds, [this] { complete(); }, 1) {
    completion_.start();
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    Mixer::main().setTransform(*voice_, transform);
}

double SoundChannel::position() const {
    return std::min(Clock::seconds() - startTime_, duration_);
}

void SoundChannel::stop() {
    // From now on `position()` is capped at this value, so it stands still while the clock runs
    // on.
    duration_ = position();
    completion_.stop();
    Mixer::main().stop(*voice_);
}

void SoundChannel::onComplete(Tie tie, std::function<void()> listener) {
    onComplete_ = tie.guard(std::move(listener));
}

void SoundChannel::complete() {
    // The listener is taken out before the call, so it may safely set a new one while it runs.
    if (const auto listener = std::exchange(onComplete_, nullptr)) listener();
}

}  // namespace platform

#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Voice.h"
#include "platform/system/Clock.h"

namespace platform {

namespace {

/// A device plays a little behind the clock, so a voice is kept this long after it has given up its channel.
constexpr double DEVICE_LAG_SECONDS = 0.5;

constexpr float CEILING = 0.98F;
constexpr float LIMITER_RECOVERY_SECONDS = 0.15F;
constexpr float LIMITER_RECOVERY_PER_FRAME = 1 / (LIMITER_RECOVERY_SECONDS * Mixer::FRAMES_PER_SECOND);

}  // namespace

Mixer& Mixer::main() {
    static Mixer mixer;
    return mixer;
}

bool Mixer::start(std::shared_ptr<Voice> voice, double seconds) {
    const double now = Clock::seconds();
    const std::scoped_lock lock(mutex_);
    std::erase_if(slots_, [now](const Slot& slot) { return slot.busyUntil + DEVICE_LAG_SECONDS < now; });
    if (std::ranges::count_if(slots_, [now](const Slot& slot) { return slot.busyUntil > now; }) >= CHANNEL_COUNT) {
        return false;
    }

    slots_.push_back({std::move(voice), now + seconds});
    return true;
}

void Mixer::setTransform(Voice& voice, const SoundTransform& transform) {
    const std::scoped_lock lock(mutex_);
    voice.setTransform(transform);
}

void Mixer::stop(Voice& voice) {
    const std::scoped_lock lock(mutex_);
    voice.release();
    for (Slot& slot : slots_) {
        if (slot.voice.get() == &voice) slot.busyUntil = std::min(slot.busyUntil, Clock::seconds());
    }
}

void Mixer::clear() {
    const std::scoped_lock lock(mutex_);
    slots_.clear();
    limiterGain_ = 1;
}

void Mixer::render(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});
    const std::scoped_lock lock(mutex_);
    for (const Slot& slot : slots_) slot.voice->addTo(output);
    limit(output);
}

// Ducks at once under a peak and comes back slowly, so a busy fight gets quieter instead of harsh.
void Mixer::limit(std::span<StereoFrame> mix) {
    for (StereoFrame& frame : mix) {
        limiterGain_ += (1 - limiterGain_) * LIMITER_RECOVERY_PER_FRAME;
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        if (peak * limiterGain_ > CEILING) limiterGain_ = CEILING / peak;
        frame = {frame.left * limiterGain_, frame.right * limiterGain_};
    }
}

}  // namespace platform

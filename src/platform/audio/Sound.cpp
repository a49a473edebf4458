#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/audio/Samples.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/Voice.h"

namespace platform {

namespace {

/// Shorter sounds stay decoded for good. A minute takes 21 MB, so longer ones do only while they play.
constexpr double LONGEST_KEPT_SECONDS = 10;

}  // namespace

std::shared_ptr<SoundChannel> Sound::play(int repetitions, const SoundTransform& transform) {
    const auto source = samples();
    if (source->frameCount() == 0) return nullptr;

    repetitions = std::max(repetitions, 1);
    const double duration = source->seconds() * repetitions;
    auto voice = std::make_shared<Voice>(source, repetitions, transform);
    if (!Mixer::main().start(voice, duration)) return nullptr;
    return std::make_shared<SoundChannel>(std::move(voice), duration, transform);
}

double Sound::seconds() {
    return samples()->seconds();
}

std::shared_ptr<Samples> Sound::samples() {
    if (auto open = samples_.lock()) return open;

    auto opened = std::make_shared<Samples>(file_, keepAlive_);
    samples_ = opened;
    if (opened->seconds() <= LONGEST_KEPT_SECONDS) keptSamples_ = opened;
    return opened;
}

}  // namespace platform

#include "platform/audio/Sound.h"

#include <algorithm>
#include <deque>

#include "platform/audio/Mixer.h"
#include "platform/audio/Samples.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/Voice.h"

namespace platform {

namespace {

/// A minute of samples takes 21 MB, so only so many seconds of the short sounds stay decoded after they have played.
constexpr double LONGEST_KEPT_SECONDS = 10;
constexpr double ALL_KEPT_SECONDS = 15;

/// Those that were used longest ago make room.
void keepForNextTime(const std::shared_ptr<Samples>& samples) {
    static std::deque<std::shared_ptr<Samples>> kept;
    std::erase(kept, samples);
    kept.push_front(samples);
    double seconds = 0;
    std::erase_if(kept, [&](const auto& each) { return (seconds += each->seconds()) > ALL_KEPT_SECONDS; });
}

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
    auto open = samples_.lock();
    if (!open) samples_ = open = std::make_shared<Samples>(file_, keepAlive_);
    if (open->frameCount() > 0 && open->seconds() <= LONGEST_KEPT_SECONDS) keepForNextTime(open);
    return open;
}

}  // namespace platform

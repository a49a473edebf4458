/*
 * Produces one voice's share of the mix: it reads the samples at the file's own rate, repeats them
 * and moves the gain of each ear toward its target in small steps. `setTransform()` and
 * `release()` only set targets; `addTo()` does the gliding, frame by frame, until the voice has
 * ended. There is no lock here, because the mixer makes these calls under its own.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/audio/Samples.h"

namespace platform {

namespace {

constexpr float GLIDE_SECONDS = 0.005F;  // from silence to full volume
// 1 / (0.005 * 44100) is about 0.0045 a frame, so a full glide takes some 221 frames.
constexpr float GLIDE_PER_FRAME = 1 / (GLIDE_SECONDS * Mixer::FRAMES_PER_SECOND);

void glide(float& gain, float target) {
    gain = std::clamp(target, gain - GLIDE_PER_FRAME, gain + GLIDE_PER_FRAME);
}

StereoFrame gainsOf(const SoundTransform& transform) {
    // `std::clamp` lets NaN through, and a single one would spoil the whole sum, so such a
    // transform is silent.
    if (!std::isfinite(transform.volume) || !std::isfinite(transform.pan)) return {};
    const double volume = std::clamp(transform.volume, 0.0, 1.0);
    // Pan lowers one ear and leaves the other: volume 0.8 with pan 0.5 gives 0.4 left and 0.8
    // right.
    return {static_cast<float>(volume * std::clamp(1 - transform.pan, 0.0, 1.0)),
            static_cast<float>(volume * std::clamp(1 + transform.pan, 0.0, 1.0))};
}

}  // namespace

Voice::Voice(std::shared_ptr<Samples> samples, int repetitions, const SoundTransform& transform)
    : samples_(std::move(samples)),
      repetitionsLeft_(repetitions),
      step_(static_cast<double>(samples_->framesPerSecond()) / Mixer::FRAMES_PER_SECOND) {
    setTransform(transform);
}

void Voice::setTransform(const SoundTransform& transform) {
    if (isReleased_) return;
    targetGain_ = gainsOf(transform);
    // Before the first render there is no gain to glide from, so the sound starts at its full
    // attack.
    if (!wasHeard_) gain_ = targetGain_;
}

void Voice::release() {
    setTransform({.volume = 0});
    // Set after the silent target, since `setTransform()` ignores a released voice.
    isReleased_ = true;
}

bool Voice::hasEnded() const {
    // Comparing with exactly 0 works because the clamp in `glide()` lands on the target itself.
    return repetitionsLeft_ <= 0 || (isReleased_ && gain_.left == 0 && gain_.right == 0);
}

void Voice::addTo(std::span<StereoFrame> mix) {
    wasHeard_ = true;
    for (StereoFrame& sum : mix) {
        if (hasEnded()) return;
        glide(gain_.left, targetGain_.left);
        glide(gain_.right, targetGain_.right);
        const StereoFrame frame = nextFrame();
        sum.left += frame.left * gain_.left;
        sum.right += frame.right * gain_.right;
    }
}

StereoFrame Voice::nextFrame() {
    const auto index = static_cast<std::int64_t>(position_);
    StereoFrame frame = samples_->at(index);
    if (const auto between = static_cast<float>(position_ - index); between > 0) {
        // At position 3.5 the result is halfway between frames 3 and 4. The last frame blends into
        // the first, so repetitions join smoothly.
        const StereoFrame next = samples_->at((index + 1) % samples_->frameCount());
        frame = {std::lerp(frame.left, next.left, between), std::lerp(frame.right, next.right, between)};
    }

    position_ += step_;
    if (position_ >= samples_->frameCount()) {
        // The excess is kept, so a repetition starts in step: of 100 frames, position 100.25
        // becomes 0.25.
        position_ -= samples_->frameCount();
        --repetitionsLeft_;
    }
    return frame;
}

}  // namespace platform

#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/SoundTransform.h"
#include "platform/audio/StereoFrame.h"

namespace platform {

class Voice;

/// Sums the playing voices into one stereo signal and keeps that from clipping.
///
/// The frame thread starts and steers voices; whoever listens, a sound device or a test, calls `render()`.
/// Whether a channel is free is judged by the `Clock` alone, so the game behaves alike with no listener.
class Mixer {
public:
    static constexpr int FRAMES_PER_SECOND = 44100;
    static constexpr int CHANNEL_COUNT = 48;

    static Mixer& main();

    /// Takes a channel for `seconds`. False when all are busy.
    bool start(std::shared_ptr<Voice> voice, double seconds);
    void setTransform(Voice& voice, const SoundTransform& transform);
    void stop(Voice& voice);
    /// Cuts every voice off.
    void clear();

    /// Overwrites `output` with the next frames of the mix. Any thread may call it.
    void render(std::span<StereoFrame> output);

private:
    struct Slot {
        std::shared_ptr<Voice> voice;
        double busyUntil;  ///< `Clock` seconds
    };

    void limit(std::span<StereoFrame> mix);

    std::mutex mutex_;
    std::vector<Slot> slots_;
    float limiterGain_ = 1;
};

}  // namespace platform

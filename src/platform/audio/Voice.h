#pragma once

#include <memory>
#include <span>

#include "platform/audio/SoundTransform.h"
#include "platform/audio/StereoFrame.h"

namespace platform {

class Samples;

/// One run through a sound as the mixer hears it: a read position and the gain of each ear.
class Voice {
public:
    Voice(std::shared_ptr<Samples> samples, int repetitions, const SoundTransform& transform);

    /// Once the voice has been heard, it glides to the new gains: a jump would click.
    void setTransform(const SoundTransform& transform);
    /// Glides to silence and ends there.
    void release();
    bool hasEnded() const;

    /// Adds the voice's next frames to `mix`.
    void addTo(std::span<StereoFrame> mix);

private:
    StereoFrame nextFrame();

    std::shared_ptr<Samples> samples_;
    int repetitionsLeft_;
    double position_ = 0;  ///< in frames of the file, whose rate need not be the mixer's
    double step_;
    StereoFrame gain_;
    StereoFrame targetGain_;
    bool wasHeard_ = false;
    bool isReleased_ = false;
};

}  // namespace platform

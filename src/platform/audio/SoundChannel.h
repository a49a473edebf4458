#pragma once

#include <functional>
#include <memory>

#include "platform/audio/SoundTransform.h"
#include "platform/system/Disposable.h"
#include "platform/system/Timer.h"

namespace platform {

class Voice;

/// The handle on one playing sound, made by `Sound::play()`. Letting go of it leaves the sound to ring out.
class SoundChannel final : public Disposable {
public:
    SoundChannel(std::shared_ptr<Voice> voice, double seconds, const SoundTransform& transform);

    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);

    /// Seconds played, over all repetitions.
    double position() const;

    /// A stopped channel does not complete.
    void stop();
    /// Called between frames when the last repetition has ended. It replaces an earlier listener.
    void onComplete(Tie tie, std::function<void()> listener);

private:
    void complete();

    std::shared_ptr<Voice> voice_;
    SoundTransform transform_;
    double startTime_;  ///< `Clock` seconds
    double duration_;
    Timer completion_;
    std::function<void()> onComplete_;
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SoundTransform.h"

namespace platform {

class Samples;
class SoundChannel;

/// An audio file (Ogg Vorbis, MP3 or WAV) that can be played any number of times at once.
///
/// Making one costs nothing: the file is first looked at when it is played.
class Sound {
public:
    /// `file` must last for the whole run.
    explicit Sound(std::string_view file) : file_(file) {}
    explicit Sound(std::shared_ptr<const std::string> file) : file_(*file), keepAlive_(std::move(file)) {}

    /// Starts from the beginning and plays `repetitions` times without a gap, at least once.
    /// Null when every channel is busy or the file cannot be read.
    std::shared_ptr<SoundChannel> play(int repetitions = 1, const SoundTransform& transform = {});

    /// 0 when the file cannot be read.
    double seconds();

private:
    std::shared_ptr<Samples> samples();

    std::string_view file_;
    std::shared_ptr<const void> keepAlive_;
    std::weak_ptr<Samples> samples_;
};

}  // namespace platform

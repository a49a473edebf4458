#pragma once

#include <cstdint>

namespace platform {

/// Feeds the mixer's output to the sound device for as long as it lives.
///
/// Without a device, or without this object, sounds start and end on time but are not heard.
class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool isOpen() const { return device_ != 0; }

private:
    std::uint32_t device_ = 0;
};

}  // namespace platform

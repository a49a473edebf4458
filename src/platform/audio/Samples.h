#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/StereoFrame.h"

namespace platform {

/// The samples of an audio file, decoded only as far as they have been asked for.
///
/// The audio thread does the asking, a few milliseconds at a time, so starting even a long piece costs
/// the frame thread no more than reading its header.
class Samples {
public:
    /// `keepAlive` owns `file`, unless that lasts for the whole run. A file that cannot be read has no frames.
    Samples(std::string_view file, std::shared_ptr<const void> keepAlive);
    ~Samples();

    std::int64_t frameCount() const { return frameCount_; }
    int framesPerSecond() const { return framesPerSecond_; }
    double seconds() const { return static_cast<double>(frameCount_) / framesPerSecond_; }

    /// Silence where the file ends sooner than its header says.
    StereoFrame at(std::size_t index) {
        while (index >= decoded_.size() && decoder_) decodeMore();
        return index < decoded_.size() ? decoded_[index] : StereoFrame{};
    }

private:
    class Decoder;

    void decodeMore();

    std::unique_ptr<Decoder> decoder_;  ///< null once everything is decoded
    std::vector<StereoFrame> decoded_;
    std::int64_t frameCount_ = 0;
    int framesPerSecond_ = 1;
};

}  // namespace platform

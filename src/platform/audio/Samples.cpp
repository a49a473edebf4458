/*
 * Decodes an audio file held in memory with libsndfile, one block at a time. The constructor reads
 * only the header, through callbacks that serve libsndfile from the byte view, and keeps the
 * decoder if the frame count is plausible. Each later `decodeMore()` appends a block as stereo,
 * until a short read marks the end and the decoder goes, and with it its hold on the file's bytes.
 */
#include "platform/audio/Samples.h"

#include <algorithm>
#include <cstdio>

#include <sndfile.h>

namespace platform {

namespace {

constexpr sf_count_t FRAMES_PER_READ = 2048;
/// Half an hour. A header that claims more is damaged, and no memory is set aside on its word.
constexpr sf_count_t MAX_FRAMES = 30 * 60 * 48000;

}  // namespace

/// libsndfile reading from memory.
class Samples::Decoder {
public:
    Decoder(std::string_view file, std::shared_ptr<const void> keepAlive)
        : file_(file), keepAlive_(std::move(keepAlive)) {
        SF_VIRTUAL_IO io{.get_filelen = length, .seek = seek, .read = read, .tell = tell};
        // libsndfile hands `this` back to the callbacks, so the decoder must stay at one address
        // for as long as the handle is open.
        handle.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    }

private:
    static Decoder& self(void* decoder) { return *static_cast<Decoder*>(decoder); }
    static sf_count_t length(void* decoder) { return std::ssize(self(decoder).file_); }
    static sf_count_t tell(void* decoder) { return self(decoder).offset_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* decoder) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(decoder) : length(decoder);
        // Clamping keeps `offset_` within the file, because `copy()` throws when it is told to
        // start past the end.
        return self(decoder).offset_ = std::clamp<sf_count_t>(origin + offset, 0, length(decoder));
    }

    static sf_count_t read(void* target, sf_count_t count, void* decoder) {
        const sf_count_t copied = self(decoder).file_.copy(static_cast<char*>(target), count, tell(decoder));
        self(decoder).offset_ += copied;
        return copied;
    }

    std::string_view file_;
    std::shared_ptr<const void> keepAlive_;
    sf_count_t offset_ = 0;

public:
    SF_INFO info{};
    // Declared last and so destroyed first, while the members its callbacks use still exist.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

Samples::Samples(std::string_view file, std::shared_ptr<const void> keepAlive) {
    auto decoder = std::make_unique<Decoder>(file, std::move(keepAlive));
    // Leaving here keeps the frame count at 0 and the decoder null, so `at()` gives silence.
    if (!decoder->handle || decoder->info.frames <= 0 || decoder->info.frames > MAX_FRAMES) return;

    frameCount_ = decoder->info.frames;
    framesPerSecond_ = decoder->info.samplerate;
    decoded_.reserve(frameCount_);
    decoder_ = std::move(decoder);
}

Samples::~Samples() = default;

void Samples::decodeMore() {
    const int channels = decoder_->info.channels;
    // Mono goes to both ears. Of more than two channels, the first two are used.
    const int rightChannel = channels > 1 ? 1 : 0;
    std::vector<float> block(FRAMES_PER_READ * channels);
    const sf_count_t count = sf_readf_float(decoder_->handle.get(), block.data(), FRAMES_PER_READ);
    for (sf_count_t i = 0; i < count; ++i) {
        decoded_.push_back({block[i * channels], block[i * channels + rightChannel]});
    }
    // A file of 5000 frames comes as 2048, 2048 and 904, and the third read ends it.
    if (count < FRAMES_PER_READ) decoder_.reset();
}

}  // namespace platform

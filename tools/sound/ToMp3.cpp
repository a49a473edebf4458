// korvath-to-mp3 FOLDER FILE...: writes each audio file into FOLDER as an MP3 of the same name.

#include <filesystem>
#include <iostream>
#include <vector>

#include <sndfile.hh>

#include "platform/system/StandardStreams.h"

namespace {

bool convert(const std::filesystem::path& source, const std::filesystem::path& folder) {
    SndfileHandle input(source.string());
    if (input.error()) return false;
    std::vector<float> samples(input.frames() * input.channels());
    const sf_count_t frames = input.readf(samples.data(), input.frames());

    const auto target = folder / source.filename().replace_extension("mp3");
    SndfileHandle output(target.string(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, input.channels(),
                         input.samplerate());
    return !output.error() && output.writef(samples.data(), frames) == frames;
}

}  // namespace

int main(int argc, char** argv) {
    platform::StandardStreams::guard();
    if (argc < 3) {
        std::cerr << "Usage: korvath-to-mp3 FOLDER FILE...\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (int i = 2; i < argc; ++i) {
        if (!convert(argv[i], argv[1])) {
            std::cerr << argv[i] << ": cannot be converted\n";
            return 1;
        }
    }
}

// korvath-to-mp3 FOLDER FILE...: writes each audio file into FOLDER as an MP3 of the same name.

#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <vector>

#include <sndfile.hh>

#include "platform/system/CommandLine.h"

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
    return platform::CommandLine("korvath-to-mp3", "Usage: korvath-to-mp3 FOLDER FILE...")
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            if (arguments.size() < 2) throw platform::Refusal("name a folder and at least one file");
            std::filesystem::create_directories(arguments[0]);
            for (const auto& file : arguments | std::views::drop(1)) {
                if (!convert(file, arguments[0])) throw std::runtime_error(file + ": cannot be converted");
            }
            return 0;
        });
}

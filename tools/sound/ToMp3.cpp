// korvath-to-mp3 FOLDER FILE...: writes each audio file into FOLDER as an MP3 of the same name.

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sndfile.hh>
#include <unistd.h>

#include "platform/system/CommandLine.h"
#include "platform/system/Leftovers.h"

namespace {

namespace fs = std::filesystem;

/// A file opened here rather than by the library, which would not say why it cannot open one.
struct OpenFile {
    const int descriptor;
    const int error;

    OpenFile(const fs::path& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH)), error(errno) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }
    std::string why() const { return std::generic_category().message(error); }
};

void convert(const fs::path& source, const fs::path& folder) {
    const auto fail = [&](const std::string& cause) {
        throw std::runtime_error(source.string() + ": cannot be converted: " + cause);
    };
    const OpenFile in(source, O_RDONLY);
    if (!in.isOpen()) fail(in.why());
    SndfileHandle input(in.descriptor, false);
    if (input.error()) fail(input.strError());
    std::vector<float> samples(input.frames() * input.channels());
    const sf_count_t frames = input.readf(samples.data(), input.frames());

    // Should the program be asked to end meanwhile, an MP3 cut short would pass for a sound.
    const auto target = folder / source.filename().replace_extension("mp3");
    std::optional<OpenFile> out;
    const platform::Leftovers unfinished([&] {
        out.emplace(target, O_WRONLY | O_CREAT | O_TRUNC);
        return out->isOpen() ? platform::Leftovers::Paths{target} : platform::Leftovers::Paths{};
    });
    if (!out->isOpen()) fail(target.string() + ": " + out->why());
    SndfileHandle output(out->descriptor, false, SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, input.channels(),
                         input.samplerate());
    if (output.error()) fail(output.strError());
    if (output.writef(samples.data(), frames) != frames) fail(output.strError());
}

}  // namespace

int main(int argc, char** argv) {
    return platform::CommandLine("korvath-to-mp3", "Usage: korvath-to-mp3 FOLDER FILE...")
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            if (arguments.size() < 2) throw platform::Refusal("name a folder and at least one file");
            std::filesystem::create_directories(arguments[0]);
            for (const auto& file : arguments | std::views::drop(1)) convert(file, arguments[0]);
            return 0;
        });
}

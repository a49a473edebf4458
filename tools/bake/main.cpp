// Bakes the content folder: see docs/content.md.

#include <cstdio>
#include <cstdlib>

#include "bake/Baker.h"
#include "bake/base/Files.h"
#include "platform/system/CommandLine.h"
#include "platform/system/StandardStreams.h"

namespace {

namespace fs = std::filesystem;

// A double, so that dividing a byte count by it keeps the fraction: 1572864 bytes give 1.5.
constexpr double MEBIBYTE = 1 << 20;
constexpr double TEXTURE_BUDGET_MIB = 160;

/// Gives the decoded size of all textures, in bytes, by the folder of their sources.
std::map<std::string, std::size_t> bakeAll(bake::Baker& baker, const fs::path& archives, const fs::path& embedded) {
    std::map<std::string, std::size_t> sizes;
    for (const auto& archive : bake::Archive::all()) {
        const auto library = baker.bakeLibrary(archive);
        bake::writeFile(archives / archive.fileName, library.archive);
        for (const auto& [name, description] : library.fonts) bake::writeFile(embedded / (name + ".fnt"), description);
        // Adds up, because archives whose folders begin with the same component share one entry.
        sizes[archive.folder.begin()->string()] += library.decodedBytes;
    }

    const auto skeletons = baker.bakeSkeletons();
    bake::writeFile(embedded / "skeletons.bin", skeletons.data.write());
    sizes["creatures"] = skeletons.decodedBytes;

    // The pictures are written straight to the embedded folder and stay out of the sizes, so the
    // texture budget does not count them.
    for (const auto& [id, png] : baker.bakeLoadingPictures()) bake::writeFile(embedded / (id + ".png"), png);
    return sizes;
}

void report(const bake::Baker& baker, const std::map<std::string, std::size_t>& sizes) {
    double total = 0;
    std::vector<std::string> shares;
    for (const auto& [folder, bytes] : sizes) {
        total += bytes / MEBIBYTE;
        shares.push_back(fmt::format("{} {:.1f}", folder, bytes / MEBIBYTE));
    }
    // Going over the budget changes this text and nothing else; the exit code depends on the
    // baker's problems alone.
    platform::StandardStreams::writeLine(
        stdout, fmt::format("Drew {} pictures. Textures take {:.1f} of {} MiB{}: {}", baker.drawnCount(), total,
                            TEXTURE_BUDGET_MIB, total > TEXTURE_BUDGET_MIB ? ", WHICH IS TOO MUCH" : "",
                            fmt::join(shares, ", ")));
    for (const auto& message : baker.problems().messages()) platform::StandardStreams::writeLine(stderr, message);
}

}  // namespace

// Its lines are a log of the build: what it bakes is its result.
int main(int argc, char** argv) {
    constexpr auto USAGE = "Usage: bake CONTENT_FOLDER CACHE_FOLDER ARCHIVE_FOLDER EMBEDDED_FOLDER";
    using platform::CommandLine;
    return CommandLine("bake", USAGE, CommandLine::Output::Log)
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            // Comes before the baker is made, since the lines below index all four folders.
            if (arguments.size() != 4) throw platform::Refusal("name four folders");
            bake::Baker baker(arguments[0], arguments[1]);
            // bakeAll is an argument here, so it has finished before report reads the picture
            // count and the problems from the same baker.
            report(baker, bakeAll(baker, arguments[2], arguments[3]));
            // One problem is enough for exit code 1, though everything has been written by then.
            // Setting BAKE_KEEP_GOING, to whatever value, turns that into 0; the problems are
            // still printed.
            return baker.problems().messages().empty() || std::getenv("BAKE_KEEP_GOING") ? 0 : 1;
        });
}

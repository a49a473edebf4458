// posts ARCHIVE FOLDER: cuts the picture of every post out of the interface's archive, and writes it below FOLDER at
// the path by which the post names it on the game server.

#include <filesystem>

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/render/Bitmap.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Leftovers.h"
#include "reel/archive/LibraryArchive.h"
#include "reel/executor/load/ReadUrl.h"
#include "reel/mold/LibraryMold.h"

namespace {

namespace fs = std::filesystem;
using korvath::Config;
using platform::Bitmap;
using reel::PatchworkMold;

// Copies the patches in their listed order, so where two overlap, the later one shows. `to` gives
// just the place in the picture, while the size comes from `from`.
Bitmap assemble(const PatchworkMold& patchwork, const std::vector<Bitmap>& sheets) {
    const auto whole = [](double length) { return static_cast<int>(length); };
    Bitmap picture(whole(patchwork.image.bounds.width), whole(patchwork.image.bounds.height));
    for (const auto& [atlas, from, to] : patchwork.patches) {
        for (int y = 0; y < from.height; ++y) {
            for (int x = 0; x < from.width; ++x) {
                picture.setPixel(whole(to.x + x), whole(to.y + y),
                                 sheets.at(atlas).pixel(whole(from.x + x), whole(from.y + y)));
            }
        }
    }
    return picture;
}

/// The images of a clip library, without the GPU.
class Images {
public:
    explicit Images(std::string_view archive) {
        std::map<std::string, std::string> entries;
        // Files are looked up by name from here on. Of two entries with the same name, the later
        // one stays.
        for (auto& [name, bytes] : reel::readZip(reel::readUrl(archive))) entries[name] = std::move(bytes);
        const auto library = reel::LibraryMold::parse(entries[std::string(reel::LibraryArchive::LIBRARY_LOCATION)]);

        // Images are taken from the first texture group alone, and `at` throws if the library has
        // none.
        const auto& group = library.textureGroups.at(0);
        for (const auto& atlas : group.atlases) {
            for (const auto& image : atlas.textures) {
                // A plain texture is kept as a patchwork of one patch that covers its bounds, so
                // `assemble` handles both kinds. The sheet is added after this loop, which is why
                // `sheets_.size()` is already its index: 0 for the first atlas, 1 for the second.
                bySymbol_[image.symbol] = {.image = image, .patches = {{sheets_.size(), image.bounds}}};
            }
            sheets_.push_back(Bitmap::fromPng(entries[atlas.file]));
        }
        // These come last, so a patchwork replaces a plain texture of the same symbol. Their
        // patches refer to sheets by index, which relies on `sheets_` keeping the order of the
        // group's atlases.
        for (const auto& patchwork : group.patchworks) bySymbol_[patchwork.image.symbol] = patchwork;
    }

    Bitmap pictureOf(const std::string& symbol) const {
        if (!bySymbol_.contains(symbol)) throw std::runtime_error("There is no image " + symbol);
        return assemble(bySymbol_.at(symbol), sheets_);
    }

private:
    std::vector<Bitmap> sheets_;
    std::map<std::string, PatchworkMold> bySymbol_;
};

void writePostPictures(const Images& images, const fs::path& folder) {
    // Cuts by length without comparing, so the address of the pictures has to begin with that of
    // the server. What remains is the path on the server.
    const auto pathPrefix = Config::FACEBOOK_PICS_URL.substr(Config::GAME_SERVER_URL.size());
    for (const auto& post : Config::FACEBOOK_POSTS) {
        // A picture's file is named after its symbol.
        const fs::path file = fmt::format("{}{}{}.png", folder.string(), pathPrefix, post.id);
        // `stem` drops the folders and the extension, so an id such as `a/b` is written to
        // `a/b.png` but looked up as symbol `b`.
        const auto png = images.pictureOf(file.stem()).toPng();

        fs::create_directories(file.parent_path());
        platform::Leftovers::writeWhole(file, png);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return platform::CommandLine("posts", "Usage: posts ARCHIVE FOLDER")
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            if (arguments.size() != 2) throw platform::Refusal("name an archive and a folder");
            writePostPictures(Images(arguments[0]), arguments[1]);
            return 0;
        });
}

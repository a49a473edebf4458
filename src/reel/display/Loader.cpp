/*
 * Carries one load from the raw archive to a finished library. start() reads and unzips in the
 * background, then onEntry() sorts the entries, and onEndOfArchive() checks them, picks a texture
 * group and hands on its atlases. Each atlas ends up in baseTextureLoaded(), which cuts its
 * images, and finish() adds patchworks and movies once the decoder has terminated. The stages
 * after unzipping run inside step(), so a throw in one of them fails the load.
 */
#include "reel/display/Loader.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/system/Console.h"
#include "platform/system/MainQueue.h"
#include "reel/display/CreatorFactory.h"
#include "reel/executor/load/ImageLoader.h"
#include "reel/executor/load/LoadedImage.h"
#include "reel/mold/Validation.h"
#include "vq/VQUtils.h"

namespace reel {

using platform::Console;
using platform::MainQueue;
using platform::Texture;
using platform::Tie;

namespace {

/// The entries that could be read, up to the first that could not and what was wrong with it.
struct Unpacked {
    std::vector<ZipEntry> entries;
    std::exception_ptr failure;
};

// Catches a reading error so that the entries ahead of it still reach start(). An error from the
// source itself arises outside this function and comes out of unpacked.get() instead.
Unpacked unpack(std::string_view archive) {
    Unpacked unpacked;
    try {
        readZip(archive, [&unpacked](ZipEntry entry) { unpacked.entries.push_back(std::move(entry)); });
    } catch (const std::exception&) {
        unpacked.failure = std::current_exception();
    }
    return unpacked;
}

}  // namespace

void Loader::start(FutureTaskPtr future) {
    // Must be set first, since step() wraps its callbacks through future_.
    future_ = std::move(future);
    const auto onProgress = [this, tie = Tie(this)](LoadProgress progress) {
        MainQueue::post(tie, [this, progress] { step([&] { owner_->urlLoadProgressed.emit(progress); })(); });
    };
    MainQueue::inBackground(
        this, [source = std::move(source_), onProgress] { return unpack(source(onProgress)); },
        step([this](std::future<Unpacked> unpacked) {
            // In archive order: a wrong entry fails the load even when one behind it could not be read.
            auto [entries, failure] = unpacked.get();
            for (auto& entry : entries) onEntry(std::move(entry));
            if (failure) std::rethrow_exception(failure);
            onEndOfArchive();
        }));
}

void Loader::onEntry(ZipEntry entry) {
    auto& [name, bytes] = entry;
    Console::log(fmt::format("ZIP FILE LOADED {} {}", name, vq::VQUtils::timeStampStr()));
    if (name == LibraryLoader::LIBRARY_LOCATION) {
        mold_ = LibraryMold::parse(bytes);
        owner_->libraryMoldLoaded.emit(*mold_);
    } else if (name.ends_with(".png") || name.ends_with(".atf")) {
        // Listeners get the entry before its bytes are moved into the map.
        if (name.ends_with(".atf")) owner_->atfAtlasLoaded.emit(entry);
        atlasBytes_[name] = std::move(bytes);
    } else if (name == LibraryLoader::VERSION_LOCATION) {
        if (bytes != LibraryLoader::VERSION) {
            throw std::runtime_error(fmt::format("Zip is version {} but the code needs {}", platform::excerpt(bytes),
                                                 LibraryLoader::VERSION));
        }
        isVersionChecked_ = true;
    } else if (name != LibraryLoader::MD5_LOCATION) {
        Console::log("LIBRARY JSON " + name);
        owner_->fileLoaded.emit(entry);
    }
}

void Loader::onEndOfArchive() {
    if (!mold_ || !isVersionChecked_) {
        const auto missing = mold_ ? LibraryLoader::VERSION_LOCATION : LibraryLoader::LIBRARY_LOCATION;
        throw std::runtime_error(fmt::format("{} missing from zip", missing));
    }
    validateMovies(*mold_);

    const auto decoder = std::make_shared<Executor>(1);
    // Connected ahead of shutdown(), because the end of the decoder is the sole trigger of
    // finish(), even when no atlas was queued for decoding.
    decoder->terminated.connect(this, step([this](Executor&) { finish(); }));
    future_->failed.connect(Tie::none(), [pending = std::weak_ptr(decoder)](const Future::Failure&) {
        if (const auto executor = pending.lock()) executor->shutdownNow();
    });

    // The cast drops the fraction, so a scale of 1.5 chooses as 1 does. The group points into
    // mold_, which therefore must not be replaced from here on.
    group_ = mold_->bestTextureGroupForScaleFactor(static_cast<int>(scaleFactor_));
    // Without a group the library has no images, and a movie that shows one fails when it is made, not the load. With
    // one, an archive that lacks an atlas is refused for that, below, whatever its movies show.
    const auto isStored = [this](const AtlasMold& atlas) { return atlasBytes_.contains(atlas.file); };
    if (group_ && std::ranges::all_of(group_->atlases, isStored)) validateReferences(*mold_, *group_);
    if (group_) {
        for (const auto& atlas : group_->atlases) {
            auto bytes = takeAtlasBytes(atlas);
            if (mold_->textureFormat == "atf") {
                baseTextureLoaded(atlas,
                                  Texture::fromCompressed(bytes, atlas.scaleFactor(), owner_->generateMipMaps()));
            } else {
                decodeAtlas(atlas, std::move(bytes), decoder);
            }
        }
    }
    // What is left belongs to no atlas of the chosen group, so it need not take up memory during
    // decoding.
    atlasBytes_.clear();
    decoder->shutdown();
}

std::string Loader::takeAtlasBytes(const AtlasMold& atlas) {
    // Takes the entry out of the map, so a group that names one file twice is refused at the
    // second.
    auto stored = atlasBytes_.extract(atlas.file);
    if (!stored) {
        throw std::runtime_error(
            fmt::format("Expected an atlas '{}', but it wasn't in the zip", platform::excerpt(atlas.file)));
    }
    return std::move(stored.mapped());
}

void Loader::decodeAtlas(const AtlasMold& atlas, std::string png, const std::shared_ptr<Executor>& decoder) {
    const auto decoding = ImageLoader::loadFromBytes(std::move(png), decoder);
    // The atlas can be captured by reference because it lies in mold_, and the step keeps this
    // job, and so the mold, alive.
    decoding->succeeded.connect(this, step([this, &atlas](const std::any& value) {
                                    auto& image = *std::any_cast<std::shared_ptr<LoadedImage>>(value);
                                    owner_->pngAtlasLoaded.emit(atlas, image);
                                    baseTextureLoaded(atlas, Texture::fromBitmap(image.unload(), atlas.scaleFactor(),
                                                                                 owner_->generateMipMaps()));
                                }));
    decoding->failed.connect(this, step([&atlas](const Future::Failure& failure) {
                                 throw std::runtime_error(fmt::format("Cannot decode atlas '{}': {}",
                                                                      platform::excerpt(atlas.file), failure.what()));
                             }));
}

void Loader::baseTextureLoaded(const AtlasMold& atlas, platform::TexturePtr texture) {
    // Stored first, so that the library can dispose of it later. The reference is to the texture
    // itself, not to the vector's slot, which may move as more atlases arrive.
    const Texture& base = *baseTextures_.emplace_back(std::move(texture));
    validateRegions(atlas, base.pixelSize().x, base.pixelSize().y);
    sheets_[atlas.file] = base.patches().front();
    owner_->creatorFactory().consumingAtlasMold(atlas);
    const double scale = atlas.scaleFactor();
    for (const auto& image : atlas.textures) {
        // Bounds are in atlas pixels and are divided by the scale for the cut: x 100 and width 64
        // at scale 2 become 50 and 32.
        const auto& [x, y, width, height] = image.bounds;
        addImage(image, Texture::fromTexture(base, {x / scale, y / scale, width / scale, height / scale}));
    }
}

void Loader::addPatchwork(const PatchworkMold& patchwork) {
    std::vector<Texture::Patch> patches;
    for (const auto& [atlas, region, position] : patchwork.patches) {
        const auto* whole = atlas < group_->atlases.size() ? &sheets_.at(group_->atlases[atlas].file) : nullptr;
        // A region must lie wholly inside its atlas: on a sheet 1024 wide from x 0, one at x 1000
        // that is 50 wide overlaps by only 24 and is refused. An index past the last atlas leaves
        // the pointer null and is refused too.
        if (!whole || region.isEmpty() || whole->region.intersection(region) != region) {
            throw std::runtime_error(
                fmt::format("A patch of image '{}' lies in no atlas", platform::excerpt(patchwork.image.symbol)));
        }
        patches.push_back({whole->sheet, region, position});
    }
    const platform::Point size{patchwork.image.bounds.width, patchwork.image.bounds.height};
    addImage(patchwork.image, std::make_shared<Texture>(std::move(patches), size, patchwork.scaleFactor));
}

void Loader::addImage(const AtlasTextureMold& image, platform::TexturePtr texture) {
    // Worked out before the texture is moved away. An origin of (30, 10) at scale 2 becomes (15,
    // 5).
    const platform::Point origin = image.origin * (1 / texture->scale());
    creators_[image.symbol] =
        owner_->creatorFactory().createImageCreator(image, std::move(texture), origin, image.symbol);
}

// Patchworks wait until here because their patches may come from any atlas of the group. Creators
// are assigned by id, so a movie replaces an image that has the same one.
void Loader::finish() {
    if (group_) {
        for (const auto& patchwork : group_->patchworks) addPatchwork(patchwork);
    }
    for (auto& movie : mold_->movies) {
        // Labels are filled before the mold becomes const, as Movie needs them. The move then
        // empties the library mold's copy, so the id is read from the new mold.
        movie.fillLabels();
        const auto mold = std::make_shared<const MovieMold>(std::move(movie));
        creators_[mold->id] = owner_->creatorFactory().createMovieCreator(mold, mold_->frameRate);
    }
    future_->succeed(
        std::shared_ptr<Library>(std::make_shared<LibraryImpl>(std::move(creators_), std::move(baseTextures_))));
}

}  // namespace reel

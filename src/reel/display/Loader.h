#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/Texture.h"
#include "reel/display/LibraryImpl.h"
#include "reel/display/LibraryLoader.h"
#include "reel/executor/FutureTask.h"
#include "reel/mold/LibraryMold.h"

namespace reel {

/// One load of a LibraryLoader: reads the archive in the background, sorts its entries, decodes the atlases of
/// the chosen group one at a time, and makes the library. Only its pending callbacks own it.
class Loader final : public platform::Disposable {
public:
    Loader(std::shared_ptr<LibraryLoader> owner, LibraryLoader::Source source, double scaleFactor)
        : owner_(std::move(owner)), source_(std::move(source)), scaleFactor_(scaleFactor) {}

    void start(FutureTaskPtr future);

private:
    /// Wraps a step so that it keeps the job alive, fails the load by throwing, and is skipped after a failure.
    template <class Step>
    auto step(Step body) {
        return future_->monitoredCallback(
            [self = sharedAs<Loader>(), body](auto&&... args) { body(std::forward<decltype(args)>(args)...); });
    }

    void onEntry(ZipEntry entry);
    void onEndOfArchive();
    std::string takeAtlasBytes(const AtlasMold& atlas);
    void decodeAtlas(const AtlasMold& atlas, std::string png, const std::shared_ptr<Executor>& decoder);
    void baseTextureLoaded(const AtlasMold& atlas, platform::TexturePtr base);
    void addPatchwork(const PatchworkMold& patchwork);
    void addImage(const AtlasTextureMold& image, platform::TexturePtr texture);
    void finish();

    std::shared_ptr<LibraryLoader> owner_;
    LibraryLoader::Source source_;
    double scaleFactor_;
    FutureTaskPtr future_;
    bool isVersionChecked_ = false;
    std::optional<LibraryMold> mold_;
    const TextureGroupMold* group_ = nullptr;
    std::map<std::string, std::string> atlasBytes_;           ///< by entry name
    std::map<std::string, platform::Texture::Patch> sheets_;  ///< the whole of each atlas, by entry name
    LibraryImpl::BaseTextures baseTextures_;
    LibraryImpl::Creators creators_;
};

}  // namespace reel

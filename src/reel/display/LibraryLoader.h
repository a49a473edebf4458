#pragma once

#include <memory>
#include <string>

#include "reel/archive/LibraryArchive.h"
#include "reel/executor/Future.h"
#include "reel/executor/load/ReadUrl.h"

namespace reel {

class CreatorFactory;
class Executor;
class Library;
class LoadedImage;
struct AtlasMold;

/// Loads clip-library archives without holding up frames. A `shared_ptr` must own it; its loads keep it alive.
///
/// A load starts at a later tick of its executor, so whoever connects right after asking for it misses nothing.
/// It ends in exactly one success, whose value `libraryOf()` unwraps, or one failure.
class LibraryLoader final : public LibraryArchive, public std::enable_shared_from_this<LibraryLoader> {
public:
    platform::Signal<LoadProgress> urlLoadProgressed;
    platform::Signal<const ZipEntry&> fileLoaded;  ///< an entry of no known kind
    platform::Signal<const LibraryMold&> libraryMoldLoaded;
    platform::Signal<const ZipEntry&> atfAtlasLoaded;
    platform::Signal<const AtlasMold&, const LoadedImage&> pngAtlasLoaded;

    /// Without one, each load gets an executor of its own.
    LibraryLoader& setExecutor(std::shared_ptr<Executor> executor);
    /// The content scale to choose atlases for; 0 or less stands for the display's.
    LibraryLoader& setScaleFactor(double scaleFactor);
    LibraryLoader& setGenerateMipMaps(bool generate);
    LibraryLoader& setCreatorFactory(std::shared_ptr<CreatorFactory> factory);
    double scaleFactor() const { return scaleFactor_; }
    bool generateMipMaps() const { return generateMipMaps_; }
    CreatorFactory& creatorFactory();

    /// `url` is a path or a "file://" address.
    FuturePtr loadURL(std::string url);
    FuturePtr loadBytes(std::string bytes);
    /// The same with a new loader.
    static FuturePtr loadURL(std::string url, std::shared_ptr<Executor> executor, double scaleFactor = -1);
    static FuturePtr loadBytes(std::string bytes, std::shared_ptr<Executor> executor, double scaleFactor = -1);

    static std::shared_ptr<Library> libraryOf(const std::any& successValue);

private:
    friend class Loader;
    /// Yields an archive's bytes, on a worker thread.
    using Source = std::function<std::string(const std::function<void(LoadProgress)>& onProgress)>;

    FuturePtr load(std::string_view sourceName, Source source);

    std::shared_ptr<Executor> executor_;
    std::shared_ptr<CreatorFactory> creatorFactory_;
    double scaleFactor_ = -1;
    bool generateMipMaps_ = false;
};

}  // namespace reel

/*
 * Collects the settings of a load and turns each request into a Loader job on an executor. Loading
 * from a URL and from bytes both wrap their input in a Source and meet in load(), which fixes the
 * content scale and submits the job. The job shares ownership of this loader and reads the mipmap
 * setting and the creator factory from it later, so a change to those can still affect a load
 * under way.
 */
#include "reel/display/LibraryLoader.h"

#include <fmt/format.h>

#include "platform/display/Stage.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "reel/display/CreatorFactoryImpl.h"
#include "reel/display/Loader.h"
#include "reel/executor/Executor.h"
#include "vq/VQUtils.h"

namespace reel {

namespace {

/// Screen pixels per design pixel.
double contentScaleFactor() {
    // Without an engine there is no screen to measure, so the scale is 1. With one, a viewport
    // 1536 wide over a stage 768 wide gives 2.
    if (!platform::Engine::exists()) return 1;
    auto& engine = platform::Engine::current();
    return engine.viewport().width / engine.stage().stageWidth();
}

}  // namespace

LibraryLoader& LibraryLoader::setExecutor(std::shared_ptr<Executor> executor) {
    executor_ = std::move(executor);
    return *this;
}

LibraryLoader& LibraryLoader::setScaleFactor(double scaleFactor) {
    scaleFactor_ = scaleFactor;
    return *this;
}

LibraryLoader& LibraryLoader::setGenerateMipMaps(bool generate) {
    generateMipMaps_ = generate;
    return *this;
}

LibraryLoader& LibraryLoader::setCreatorFactory(std::shared_ptr<CreatorFactory> factory) {
    creatorFactory_ = std::move(factory);
    return *this;
}

CreatorFactory& LibraryLoader::creatorFactory() {
    if (!creatorFactory_) creatorFactory_ = std::make_shared<CreatorFactoryImpl>();
    return *creatorFactory_;
}

FuturePtr LibraryLoader::loadURL(std::string url) {
    return load(url, [url](const auto& onProgress) { return readUrl(url, onProgress); });
}

FuturePtr LibraryLoader::loadBytes(std::string bytes) {
    // The bytes are moved out, so this source can yield them just once; Loader::start() calls it a
    // single time.
    return load("bytes", [bytes = std::move(bytes)](const auto&) mutable { return std::move(bytes); });
}

FuturePtr LibraryLoader::loadURL(std::string url, std::shared_ptr<Executor> executor, double scaleFactor) {
    return std::make_shared<LibraryLoader>()
        ->setExecutor(std::move(executor))
        .setScaleFactor(scaleFactor)
        .loadURL(std::move(url));
}

FuturePtr LibraryLoader::loadBytes(std::string bytes, std::shared_ptr<Executor> executor, double scaleFactor) {
    return std::make_shared<LibraryLoader>()
        ->setExecutor(std::move(executor))
        .setScaleFactor(scaleFactor)
        .loadBytes(std::move(bytes));
}

std::shared_ptr<Library> LibraryLoader::libraryOf(const std::any& successValue) {
    // any_cast needs the exact type, which is why Loader::finish() converts to a pointer to
    // Library before it succeeds.
    return std::any_cast<std::shared_ptr<Library>>(successValue);
}

FuturePtr LibraryLoader::load(std::string_view sourceName, Source source) {
    platform::Console::log(fmt::format("ZIP LOADER {} {}", sourceName, vq::VQUtils::timeStampStr()));
    const auto job = std::make_shared<Loader>(shared_from_this(), std::move(source),
                                              scaleFactor_ > 0 ? scaleFactor_ : contentScaleFactor());
    const auto executor = executor_ ? executor_ : std::make_shared<Executor>(1);
    return executor->submit([job](const FutureTaskPtr& future) { job->start(future); });
}

}  // namespace reel

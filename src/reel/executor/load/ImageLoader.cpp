/*
 * Turns PNG bytes, an embedded file or a URL into a loaded image along one route. Each public
 * method wraps its source in a decode function, which the submitted task sends to the background.
 * The task returns at once, but its executor slot stays taken until the decoded outcome completes
 * the future.
 */
#include "reel/executor/load/ImageLoader.h"

#include "platform/system/MainQueue.h"
#include "reel/executor/load/LoadedImage.h"
#include "reel/executor/load/ReadUrl.h"

namespace reel {

namespace {

using platform::Bitmap;

FuturePtr submitLoader(std::function<Bitmap()> decode, std::shared_ptr<Executor> executor) {
    if (!executor) executor = std::make_shared<Executor>();
    return executor->submit([decode = std::move(decode)](const FutureTaskPtr& future) mutable {
        const auto onDecoded = [future](std::future<Bitmap> outcome) {
            // `get()` throws again what decoding threw, and the monitored wrapper around this
            // callback turns that into a failed future.
            future->succeed(std::make_shared<LoadedImage>(outcome.get()));
        };
        platform::MainQueue::inBackground(platform::Tie::none(), std::move(decode),
                                          future->monitoredCallback(onDecoded));
    });
}

}  // namespace

FuturePtr ImageLoader::loadFromBytes(std::string bytes, std::shared_ptr<Executor> executor) {
    return submitLoader([bytes = std::move(bytes)] { return Bitmap::fromPng(bytes); }, std::move(executor));
}

FuturePtr ImageLoader::loadFromClass(platform::EmbeddedFile file, std::shared_ptr<Executor> executor) {
    return submitLoader([file] { return Bitmap::fromPng(file.bytes); }, std::move(executor));
}

FuturePtr ImageLoader::loadFromUrl(std::string url, std::shared_ptr<Executor> executor) {
    return submitLoader([url = std::move(url)] { return Bitmap::fromPng(readUrl(url)); }, std::move(executor));
}

}  // namespace reel

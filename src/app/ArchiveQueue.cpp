/*
 * Works through a batch from the front: the first item is the one being loaded, and its arrival
 * starts the next. The list of items thus doubles as the sign that the queue is busy. When the
 * batch ends, either way, it is moved out of the queue before its callback runs, so the callback
 * may load another batch at once.
 */
#include "app/ArchiveQueue.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "reel/display/LibraryLoader.h"
#include "vq/VQUtils.h"

namespace korvath {

using vq::VQUtils;

void ArchiveQueue::load(Batch batch) {
    batch_ = std::move(batch);
    loadQueueItem();
}

void ArchiveQueue::loadQueueItem() {
    const auto& item = batch_.items.front();
    Vars::_log(fmt::format(" =================== LOADING ASSET  {} {}", item.url, VQUtils::timeStampStr()));

    const auto loader = std::make_shared<reel::LibraryLoader>();
    const auto future = loader->loadURL(Config::EXTERNAL_STORAGE_URL + item.url);
    loader->urlLoadProgressed.connect(this, [this](reel::LoadProgress read) { queueItemProgress(read.ratio()); });
    future->succeeded.connect(
        this, [this](const std::any& value) { queueItemLoaded(reel::LibraryLoader::libraryOf(value)); });
    future->failed.connect(this, [this](const reel::Future::Failure& failure) { queueItemLoadFail(failure.what()); });
}

void ArchiveQueue::queueItemProgress(double ratio) {
    // With 0.3 reached and a weight of 0.1, an archive that is half read reports 0.35.
    if (batch_.onProgress) batch_.onProgress(queProgressTotal_ + ratio * batch_.items.front().progressWeight);
}

void ArchiveQueue::queueItemLoaded(std::shared_ptr<reel::Library> library) {
    const auto item = std::move(batch_.items.front());
    batch_.items.pop_front();
    Vars::_log(fmt::format("{} {} QUEUE {} {}", batch_.loadedLogPrefix, item.url, batch_.items.size(),
                           VQUtils::timeStampStr()));
    item.completeHandler(std::move(library));
    // Added after the handler has run, so `progressTotal` does not yet include this archive while
    // the handler takes the library.
    queProgressTotal_ += item.progressWeight;

    if (isLoading()) {
        loadQueueItem();
    } else {
        // The batch lives on as a temporary until the call ends, so a `load` from inside the
        // callback cannot destroy the function that is running.
        std::exchange(batch_, {}).onLoaded();
    }
}

void ArchiveQueue::queueItemLoadFail(std::string_view cause) {
    // Takes the failed item along for the message, and leaves the queue idle. The weights of
    // archives that finished earlier stay in the total.
    const auto batch = std::exchange(batch_, {});
    batch.onFailed(fmt::format("{} could not be loaded. {}", batch.items.front().url, cause));
}

}  // namespace korvath

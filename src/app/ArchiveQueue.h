#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/system/Disposable.h"
namespace reel {
class Library;
}

namespace korvath {

/// An archive to load, and what takes its library.
struct AssetQueueItem {
    std::string url;              ///< relative to `Config::EXTERNAL_STORAGE_URL`
    double progressWeight = 0.1;  ///< its share of the whole progress
    std::function<void(std::shared_ptr<reel::Library>)> completeHandler;
};

/// Loads clip-library archives strictly one after another.
class ArchiveQueue final : public platform::Disposable {
public:
    struct Batch {
        std::deque<AssetQueueItem> items;
        std::string loadedLogPrefix;
        /// The weights of the finished archives plus the share of the one being read. May be empty.
        std::function<void(double progress)> onProgress;
        std::function<void()> onLoaded;
        /// The rest of the batch is dropped. The message names the file and the cause.
        std::function<void(const std::string& message)> onFailed;
    };

    /// The queue must be idle and the batch must hold an item.
    void load(Batch batch);
    bool isLoading() const { return !batch_.items.empty(); }

private:
    void loadQueueItem();
    void queueItemProgress(double ratio);
    void queueItemLoaded(std::shared_ptr<reel::Library> library);
    void queueItemLoadFail(std::string_view cause);

    Batch batch_;
    double queProgressTotal_ = 0;
};

}  // namespace korvath

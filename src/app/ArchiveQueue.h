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

/// The share of the progress that one chapter's archive, or its backgrounds' archive, stands for.
inline constexpr double CHAPTER_ARCHIVE_WEIGHT = 0.05;

/// An archive to load, and what takes its library.
struct AssetQueueItem {
    std::string url;              ///< relative to `Config::EXTERNAL_STORAGE_URL`
    double progressWeight = 0.1;  ///< its share of the whole progress
    std::function<void(std::shared_ptr<reel::Library>)> completeHandler;
};

/// Loads clip-library archives strictly one after another.
///
/// The progress total runs on from batch to batch: the chapters that a phone loads for its missions add to what
/// start-up reached.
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
    /// The weights of every archive loaded so far.
    double progressTotal() const { return queProgressTotal_; }

private:
    void loadQueueItem();
    void queueItemProgress(double ratio);
    void queueItemLoaded(std::shared_ptr<reel::Library> library);
    void queueItemLoadFail(std::string_view cause);

    Batch batch_;
    double queProgressTotal_ = 0;
};

}  // namespace korvath

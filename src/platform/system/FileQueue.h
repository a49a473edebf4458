#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/system/Disposable.h"

namespace platform {

/// Reads loose files off the frame thread, one after the other, and keeps them by name:
/// "external_sfx/jump.mp3" is kept as "jump".
class FileQueue : public Disposable {
public:
    using Bytes = std::shared_ptr<const std::string>;
    using OnProgress = std::function<void(double ratio)>;

    /// Queued paths are relative to `folder`.
    explicit FileQueue(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void enqueue(const std::string& path) { waiting_.push_back(path); }

    /// Reads what is queued and reports the share done after each file. The ratio 1 comes once, at
    /// the end; with nothing queued it comes inside this call. An unreadable file is logged and skipped.
    void loadQueue(Tie tie, OnProgress onProgress);

    /// Null if no such file was read.
    Bytes bytes(const std::string& name) const;

private:
    void loadNext(std::size_t doneCount, const OnProgress& onProgress);

    std::filesystem::path folder_;
    std::deque<std::filesystem::path> waiting_;
    std::map<std::string, Bytes> files_;
};

}  // namespace platform

/*
 * Reads queued files in a chain: loadQueue starts the first background read, and the handler of
 * each outcome stores the bytes, then starts the next. The background job gets only a copy of the
 * path, so it never touches the queue or the map.
 */
#include "platform/system/FileQueue.h"

#include <fstream>

#include "platform/system/Console.h"
#include "platform/system/MainQueue.h"

namespace platform {

namespace {

/// Null if the file cannot be read whole.
FileQueue::Bytes readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return nullptr;

    // An empty file gives an empty string, not null; one that shrinks after it was measured fails
    // the read and gives null.
    auto bytes = std::make_shared<std::string>(size, '\0');
    return std::ifstream(path, std::ios::binary).read(bytes->data(), std::ssize(*bytes)) ? bytes : nullptr;
}

}  // namespace

void FileQueue::loadQueue(Tie tie, OnProgress onProgress) {
    const OnProgress report = tie.guard(std::move(onProgress));
    if (waiting_.empty()) {
        report(1);
    } else {
        loadNext(0, report);
    }
}

FileQueue::Bytes FileQueue::bytes(const std::string& name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? nullptr : found->second;
}

void FileQueue::loadNext(std::size_t doneCount, const OnProgress& onProgress) {
    const auto path = folder_ / waiting_.front();
    waiting_.pop_front();

    const auto keep = [this, path, doneCount = doneCount + 1, onProgress](std::future<Bytes> outcome) {
        if (auto file = outcome.get()) {
            files_[path.stem().string()] = std::move(file);
        } else {
            Console::error("Cannot read " + path.string());
        }
        // Taken before loadNext, which removes another path from the queue: with three files
        // queued, the ratios are 1/3, 2/3 and 1.
        const double ratio = static_cast<double>(doneCount) / static_cast<double>(doneCount + waiting_.size());
        if (!waiting_.empty()) loadNext(doneCount, onProgress);
        onProgress(ratio);
    };
    MainQueue::inBackground(
        this, [path] { return readFile(path); }, keep);
}

}  // namespace platform

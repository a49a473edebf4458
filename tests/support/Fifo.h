#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvath::test {

/// A FIFO, made at `path`. Whoever still waits to open it for reading after `patience` is let go, as if a writer came
/// and went, so that a test of code that ought not to wait for it fails rather than hangs.
class Fifo {
public:
    explicit Fifo(std::filesystem::path path, std::chrono::seconds patience = std::chrono::seconds(5))
        : path_(std::move(path)) {
        if (mkfifo(path_.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("Cannot make " + path_.string());
        release_ = std::jthread([this, patience](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; });
            if (stop.stop_requested()) return;
            // Without a reader waiting, the open fails at once and changes nothing.
            if (const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) close(writer);
        });
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::jthread release_;
};

}  // namespace korvath::test

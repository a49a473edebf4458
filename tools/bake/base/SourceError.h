#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bake {

/// A place in the sources. The path belongs to the Sources, which outlive everything made of them.
struct Location {
    std::string_view path;
    int line = 0;
};

/// A mistake in a source. Its message begins with the file and the line, as a compiler's does.
class SourceError : public std::runtime_error {
public:
    template <class... Args>
    SourceError(const Location& where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(
              fmt::format("{}:{}: {}", where.path, where.line, fmt::format(format, std::forward<Args>(args)...))) {}
};

/// Gathers the mistakes of a whole bake, so that one broken symbol hides neither the other mistakes nor the other art.
class Problems {
public:
    /// Runs `work` and notes the mistake that stops it, if any. Tells whether it got through. Any thread may call it.
    template <class Work>
    bool attempt(Work&& work) {
        try {
            work();
            return true;
        } catch (const SourceError& error) {
            note(error);
            return false;
        }
    }

    void note(const SourceError& error) {
        const std::lock_guard lock(mutex_);
        messages_.insert(error.what());
    }

    /// In order, each once.
    const std::set<std::string>& messages() const { return messages_; }

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake

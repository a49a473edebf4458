#pragma once

#include <mutex>
#include <set>
#include <string>

#include "bake/base/SourceError.h"

namespace bake {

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
        const std::scoped_lock lock(mutex_);
        messages_.insert(error.what());
    }

    /// In order, each once.
    const std::set<std::string>& messages() const { return messages_; }

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake

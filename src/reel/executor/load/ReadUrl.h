#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace reel {

/// How far a read has come.
struct LoadProgress {
    std::size_t bytesLoaded = 0;
    std::size_t bytesTotal = 0;

    double ratio() const {
        return bytesTotal == 0 ? 1 : static_cast<double>(bytesLoaded) / static_cast<double>(bytesTotal);
    }
};

/// The bytes at a path or a "file://" address. It blocks, so call it in the background.
/// Throws `std::runtime_error` with the cause.
std::string readUrl(std::string_view url, const std::function<void(LoadProgress)>& onProgress = {});

}  // namespace reel

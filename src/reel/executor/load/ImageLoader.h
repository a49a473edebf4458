#pragma once

#include <memory>
#include <string>

#include "platform/system/EmbeddedFiles.h"
#include "reel/executor/Executor.h"

namespace reel {

/// Decodes PNG pictures off the frame thread. Each future succeeds with a `std::shared_ptr<LoadedImage>`.
///
/// Without an executor, the task gets one of its own.
class ImageLoader {
public:
    ImageLoader() = delete;

    static FuturePtr loadFromBytes(std::string bytes, std::shared_ptr<Executor> executor = nullptr);
    static FuturePtr loadFromClass(platform::EmbeddedFile file, std::shared_ptr<Executor> executor = nullptr);
    static FuturePtr loadFromUrl(std::string url, std::shared_ptr<Executor> executor = nullptr);
};

}  // namespace reel

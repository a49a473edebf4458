/*
 * Reads a whole file into memory in chunks, and throws an error with the path and the cause when
 * that fails.
 */
#include "reel/executor/load/ReadUrl.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace reel {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::size_t CHUNK_BYTES = 256 << 10;
constexpr std::size_t MAX_BYTES = 256 << 20;

}  // namespace

std::string readUrl(std::string_view url, const std::function<void(LoadProgress)>& onProgress) {
    const std::filesystem::path path = url.starts_with(FILE_SCHEME) ? url.substr(FILE_SCHEME.size()) : url;
    const auto failure = [&path](std::string_view cause) {
        return std::runtime_error(fmt::format("Cannot read '{}': {}", path.string(), cause));
    };

    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) throw failure(error.message());
    // Checked before the buffer of this size is allocated.
    if (size > MAX_BYTES) throw failure("it is too large");

    std::ifstream file(path, std::ios::binary);
    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < size;) {
        // A file of 600 KiB is read as 256, 256 and 88 KiB. An empty one skips the loop and
        // reports no progress.
        const auto count = std::min(CHUNK_BYTES, size - done);
        if (!file.read(bytes.data() + done, static_cast<std::streamsize>(count))) {
            throw failure(file.is_open() ? "it ends early" : "it does not open");
        }
        done += count;
        if (onProgress) onProgress({done, size});
    }
    return bytes;
}

}  // namespace reel

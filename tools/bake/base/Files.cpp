/*
 * Reads whole files, and writes by filling a draft beside the target and renaming it into place.
 */
#include "bake/base/Files.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (readFile(path) == bytes) return;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

    static std::atomic<int> serial = 0;
    // The process id and the serial number keep the drafts of simultaneous writers apart.
    const auto draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the bytes, so a failed write shows before the rename replaces the old file.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

}  // namespace bake

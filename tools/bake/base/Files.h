#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Nothing if the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file so that no reader ever sees a part of it. One that already holds these bytes is left alone, with
/// its date, so that the build does not remake what depends on it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake

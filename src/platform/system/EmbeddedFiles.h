#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A file that is part of the program. Its bytes last for the whole run.
struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};

/// The files that one call of `korvath_embed()` (cmake/Embed.cmake) put into the program.
class EmbeddedFiles {
public:
    explicit EmbeddedFiles(std::span<const EmbeddedFile> files) : files_(files) {}

    /// The bytes of the file called `name` (no folder, with extension). Throws if there is none.
    std::string_view at(std::string_view name) const {
        for (const auto& file : files_) {
            if (file.name == name) return file.bytes;
        }
        throw std::out_of_range("No file \"" + std::string(name) + "\" is embedded");
    }

    auto begin() const { return files_.begin(); }
    auto end() const { return files_.end(); }

private:
    std::span<const EmbeddedFile> files_;
};

}  // namespace platform

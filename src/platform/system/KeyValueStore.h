#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A named set of values that outlive the program: a folder under `$XDG_DATA_HOME/korvath/` with a file per key.
///
/// Every operation throws `std::system_error` when the disk fails it, and reading or writing a key throws one too
/// where something other than a file stands (a FIFO, a socket, a device), which it neither waits on nor replaces.
class KeyValueStore {
public:
    explicit KeyValueStore(std::string_view name);

    /// Nothing if the key was never written. A link to nothing throws: someone has put it where the key's file goes.
    std::optional<std::string> read(std::string_view key) const;

    /// The value is on disk when this returns. A failure or a kill on the way leaves the old value whole.
    void write(std::string_view key, std::string_view value) const;

    /// Frees the key but keeps its file, under a name that no earlier one has. Returns where it went.
    std::filesystem::path setAside(std::string_view key) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    void writeNow(std::string_view key, std::string_view value) const;

    std::filesystem::path folder_;
};

}  // namespace platform

#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvath::test {

/// Points the local store at a new, empty folder, and removes that folder in the end.
class TemporaryDataHome {
public:
    TemporaryDataHome() {
        std::string pattern = std::filesystem::temp_directory_path() / "korvath-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path_ = pattern;
        setenv("XDG_DATA_HOME", path_.c_str(), 1);
    }

    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    ~TemporaryDataHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace korvath::test

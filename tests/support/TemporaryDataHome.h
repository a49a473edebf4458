#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/system/Leftovers.h"

namespace korvath::test {

/// Points the local store at a new, empty folder, and removes that folder in the end, also when a request to end the
/// program (SIGTERM, SIGINT, SIGHUP) cuts it short.
class TemporaryDataHome {
public:
    TemporaryDataHome()
        : folder_([this] {
              std::string pattern = std::filesystem::temp_directory_path() / "korvath-test-XXXXXX";
              if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
              path_ = pattern;
              return platform::Leftovers::Paths{path_};
          }) {
        setenv("XDG_DATA_HOME", path_.c_str(), 1);
    }

    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    ~TemporaryDataHome() { folder_.remove(); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    platform::Leftovers folder_;
};

}  // namespace korvath::test

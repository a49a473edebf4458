#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shots {

/// What the command line asks for.
struct Options {
    static const char* const USAGE;

    std::filesystem::path source;
    std::vector<std::string> patterns;
    std::filesystem::path output = "shot.png";
    std::optional<double> scale;
    std::optional<int> frames;
    std::optional<double> time;  ///< s
    std::string skin;
    std::uint32_t background = 0x3A1030;
    bool hasGuides = true;

    /// Throws `platform::Refusal`.
    explicit Options(const std::vector<std::string>& arguments);

    /// Whether a name fits one of the patterns; any does if there are none.
    bool wants(const std::string& name) const;
};

}  // namespace shots

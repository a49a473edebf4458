#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvath::test {

/// While it lives, fontconfig finds no fonts on the desktop but `files`, whatever the machine has: in this process and
/// in the programs that it starts. The fonts that tests may choose come with packages that the tests install.
class ChosenFonts {
public:
    static constexpr const char* CJK = TEST_CJK_FONT;
    static constexpr const char* COLOR_EMOJI = TEST_COLOR_EMOJI_FONT;

    explicit ChosenFonts(const std::vector<std::filesystem::path>& files) {
        std::string pattern = std::filesystem::temp_directory_path() / "korvath-fonts-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        folder_ = pattern;
        if (const char* earlier = std::getenv(VARIABLE)) earlier_ = earlier;
        const auto fonts = folder_ / "fonts";
        std::filesystem::create_directory(fonts);
        for (const auto& file : files) std::filesystem::create_symlink(file, fonts / file.filename());
        const auto configuration = folder_ / "fonts.conf";
        std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                                     << "</dir><cachedir>" << (folder_ / "cache").string()
                                     << "</cachedir></fontconfig>\n";
        setenv(VARIABLE, configuration.c_str(), 1);
    }

    ChosenFonts(const ChosenFonts&) = delete;
    ChosenFonts& operator=(const ChosenFonts&) = delete;

    ~ChosenFonts() {
        earlier_ ? setenv(VARIABLE, earlier_->c_str(), 1) : unsetenv(VARIABLE);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    static constexpr const char* VARIABLE = "FONTCONFIG_FILE";

    std::filesystem::path folder_;
    std::optional<std::string> earlier_;
};

}  // namespace korvath::test

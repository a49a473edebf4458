#pragma once

#include <string_view>

namespace korvath {

/// The game's texts, as the documents that `Locale::init` reads. Their sources are in config/texts/.
class ConfigLocale {
public:
    ConfigLocale() = delete;

    static const std::string_view EN;
};

}  // namespace korvath

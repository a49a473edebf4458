#pragma once

#include <string>
#include <string_view>

namespace korvath {

/// Turns text ids into the texts that the game shows or sends. All texts are UTF-8.
///
/// A stored text may hold macros, `MACROS` followed by a name, which take the profile's values at each lookup.
class Locale {
public:
    Locale() = delete;

    static constexpr std::string_view MACROS = "%";
    static constexpr std::string_view MACROS_NAME = "player";
    static constexpr std::string_view MACROS_SCORE = "score";
    static constexpr std::string_view MACROS_HAVE_STARS = "stars";
    static constexpr std::string_view MACROS_CURRENT_LEVEL = "level";
    static constexpr std::string_view MACROS_CURRENT_CHAPTER = "chapter";

    /// Adds the `localeitem` children of the XML document's root; a later text replaces an earlier one of its id.
    static void init(std::string_view xml);
    /// Forgets every text.
    static void reset();

    /// The text stored under `id`. A missing or empty text gives "", or the id itself if `returnEmptyId`.
    static std::string translate(std::string_view id, bool returnEmptyId = false);

    /// `text` with its Russian letters written in Latin ones, which the game's fonts have.
    static std::string translit(std::string_view text);
};

}  // namespace korvath

#include "reel/mold/LibraryMold.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "reel/mold/Fields.h"

namespace reel {

const TextureGroupMold* LibraryMold::bestTextureGroupForScaleFactor(int scaleFactor) {
    if (textureGroups.empty()) return nullptr;
    std::ranges::stable_sort(textureGroups, {}, &TextureGroupMold::scaleFactor);
    for (const auto& group : textureGroups | std::views::reverse) {
        if (group.scaleFactor <= scaleFactor) return &group;
    }
    return &textureGroups.front();
}

LibraryMold LibraryMold::parse(std::string_view text) {
    // Error messages quote the object at fault, and writing one out recurses as deep as it nests.
    constexpr int MAX_NESTING = 32;
    const auto limitNesting = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        if (depth > MAX_NESTING) throw std::runtime_error("The library description is nested too deeply");
        return true;
    };
    return fromJSON(nlohmann::json::parse(text, limitNesting));
}

LibraryMold LibraryMold::fromJSON(const nlohmann::json& object) {
    LibraryMold mold{.frameRate = requireReal(object, "frameRate"),
                     .md5 = requireText(object, "md5"),
                     .movies = requireMolds<MovieMold>(object, "movies"),
                     .textureGroups = requireMolds<TextureGroupMold>(object, "textureGroups")};
    std::optional<std::string> format;
    readOptional(object, "textureFormat", format);
    if (format && !format->empty()) mold.textureFormat = *format;
    return mold;
}

nlohmann::json LibraryMold::toJSON() const {
    return {{"frameRate", frameRate},
            {"md5", md5},
            {"movies", listToJSON(movies)},
            {"textureGroups", listToJSON(textureGroups)}};
}

}  // namespace reel

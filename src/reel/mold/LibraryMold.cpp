/*
 * Turns the JSON text of a library into molds, and picks the texture group that suits a content
 * scale. parse() adds a nesting limit and shorter error messages, then hands the parsed object to
 * fromJSON(), which builds the movies and texture groups through their own molds.
 */
#include "reel/mold/LibraryMold.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/system/Console.h"
#include "reel/mold/Fields.h"

namespace reel {

namespace {

/// The parser's message quotes the text that it stopped at, which may run to the end of the description.
std::runtime_error shortened(const nlohmann::json::parse_error& error) {
    const std::string_view message = error.what();
    constexpr std::string_view LAST_READ = "last read: '";
    const auto from = message.find(LAST_READ);
    // Without quoted text to cut, the message as a whole is limited.
    if (from == message.npos) return std::runtime_error(platform::excerpt(message, 200));
    const auto start = from + LAST_READ.size();
    // The search runs from the back because the quoted text may itself contain this marker. If the
    // marker is missing, the tail is just the message's last character.
    auto end = message.rfind("'; expected ");
    if (end == message.npos || end < start) end = message.size() - 1;
    return std::runtime_error(fmt::format("{}{}{}", message.substr(0, start),
                                          platform::excerpt(message.substr(start, end - start)), message.substr(end)));
}

}  // namespace

const TextureGroupMold* LibraryMold::bestTextureGroupForScaleFactor(int scaleFactor) {
    if (textureGroups.empty()) return nullptr;
    // Ascending order makes the backward walk meet the largest fitting group first. With scales 1,
    // 2 and 4, a request for 3 yields 2, and a request for 0 falls through to 1. The pointer
    // returned leads into textureGroups, so it lasts only as long as that vector's elements stay
    // in place.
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
        // This is not a parse_error, so it passes the handler below unchanged.
        if (depth > MAX_NESTING) throw std::runtime_error("The library description is nested too deeply");
        return true;
    };
    try {
        return fromJSON(nlohmann::json::parse(text, limitNesting));
    } catch (const nlohmann::json::parse_error& error) {
        throw shortened(error);
    }
}

LibraryMold LibraryMold::fromJSON(const nlohmann::json& object) {
    LibraryMold mold{.frameRate = requireReal(object, "frameRate"),
                     .md5 = requireText(object, "md5"),
                     .movies = requireMolds<MovieMold>(object, "movies"),
                     .textureGroups = requireMolds<TextureGroupMold>(object, "textureGroups")};
    std::optional<std::string> format;
    readOptional(object, "textureFormat", format);
    // An absent or empty format keeps the default.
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

/*
 * Converts the description of an atlas from and to JSON and into XML, leaving each texture to
 * convert itself. The picture's scale is not stored as a field but read from its file name.
 */
#include "reel/mold/AtlasMold.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Fields.h"
#include "reel/mold/Files.h"

namespace reel {

int AtlasMold::extractScaleFactor(std::string_view filename) {
    const auto stem = Files::stripPathAndDotSuffix(filename);
    const auto at = stem.rfind('@');
    if (at == std::string::npos || !stem.ends_with('x')) return 1;
    int scale = 0;
    const char* digitsEnd = &stem.back();
    const bool allDigits = std::from_chars(stem.data() + at + 1, digitsEnd, scale).ptr == digitsEnd;
    return allDigits && scale >= 1 ? scale : 1;
}

std::string AtlasMold::scaleFactorSuffix(int scaleFactor) {
    return scaleFactor == 1 ? "" : fmt::format("@{}x", scaleFactor);
}

AtlasMold AtlasMold::fromJSON(const nlohmann::json& object) {
    return {.file = requireText(object, "file"), .textures = requireMolds<AtlasTextureMold>(object, "textures")};
}

nlohmann::json AtlasMold::toJSON() const {
    return {{"file", file}, {"textures", listToJSON(textures)}};
}

pugi::xml_node AtlasMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("atlas");
    element.append_attribute("file") = file.c_str();
    for (const auto& texture : textures) texture.toXML(element);
    return element;
}

}  // namespace reel

#include "reel/mold/TextureGroupMold.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Fields.h"

namespace reel {

TextureGroupMold TextureGroupMold::fromJSON(const nlohmann::json& object) {
    return {.scaleFactor = requireWhole(object, "scaleFactor"), .atlases = requireMolds<AtlasMold>(object, "atlases")};
}

nlohmann::json TextureGroupMold::toJSON() const {
    return {{"scaleFactor", scaleFactor}, {"atlases", listToJSON(atlases)}};
}

pugi::xml_node TextureGroupMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("textureGroup");
    element.append_attribute("scaleFactor") = scaleFactor;
    for (const auto& atlas : atlases) atlas.toXML(element);
    return element;
}

}  // namespace reel

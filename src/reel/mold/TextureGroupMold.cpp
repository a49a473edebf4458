/*
 * Reads and writes the atlases and patchworks drawn for one content scale. The order of the
 * atlases must survive, because patches refer to them by index.
 */
#include "reel/mold/TextureGroupMold.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Fields.h"

namespace reel {

TextureGroupMold TextureGroupMold::fromJSON(const nlohmann::json& object) {
    TextureGroupMold group{requireWhole(object, "scaleFactor"), requireMolds<AtlasMold>(object, "atlases")};
    // A missing key leaves the list empty, and toJSON() omits an empty list, so both cases read
    // back alike.
    if (object.contains("patchworks")) group.patchworks = requireMolds<PatchworkMold>(object, "patchworks");
    return group;
}

nlohmann::json TextureGroupMold::toJSON() const {
    nlohmann::json object{{"scaleFactor", scaleFactor}, {"atlases", listToJSON(atlases)}};
    if (!patchworks.empty()) object["patchworks"] = listToJSON(patchworks);
    return object;
}

pugi::xml_node TextureGroupMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("textureGroup");
    element.append_attribute("scaleFactor") = scaleFactor;
    for (const auto& atlas : atlases) atlas.toXML(element);
    // Patchworks become siblings of the atlases, after them.
    for (const auto& patchwork : patchworks) patchwork.toXML(element);
    return element;
}

}  // namespace reel

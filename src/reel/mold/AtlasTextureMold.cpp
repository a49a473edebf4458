/*
 * Converts one atlas texture from and to JSON, and into an XML element built from that same JSON.
 */
#include "reel/mold/AtlasTextureMold.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Fields.h"

namespace reel {

AtlasTextureMold AtlasTextureMold::fromJSON(const nlohmann::json& object) {
    AtlasTextureMold mold{.symbol = requireText(object, "symbol")};
    // The order of the targets must match the one `toJSON()` writes: [4, 8, 32, 16] means x 4, y
    // 8, width 32, height 16.
    requireReals(object, "rect", {&mold.bounds.x, &mold.bounds.y, &mold.bounds.width, &mold.bounds.height});
    requireReals(object, "origin", {&mold.origin.x, &mold.origin.y});
    return mold;
}

nlohmann::json AtlasTextureMold::toJSON() const {
    return {{"symbol", symbol},
            {"rect", {bounds.x, bounds.y, bounds.width, bounds.height}},
            {"origin", {origin.x, origin.y}}};
}

pugi::xml_node AtlasTextureMold::toXML(pugi::xml_node parent) const {
    const auto fields = toJSON();
    auto element = parent.append_child("texture");
    element.append_attribute("name") = symbol.c_str();
    // `fields` is const, so a key looked up here must be one that `toJSON()` writes.
    for (const char* key : {"rect", "origin"}) element.append_attribute(key) = attributeText(fields[key]).c_str();
    return element;
}

}  // namespace reel

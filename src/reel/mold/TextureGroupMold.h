#pragma once

#include <vector>

#include "reel/mold/AtlasMold.h"
#include "reel/mold/PatchworkMold.h"

namespace reel {

/// All of a library's atlases as drawn for one content scale.
struct TextureGroupMold {
    int scaleFactor = 1;
    std::vector<AtlasMold> atlases;
    std::vector<PatchworkMold> patchworks;  ///< optional in a description

    static TextureGroupMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

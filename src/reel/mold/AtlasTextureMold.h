#pragma once

#include <string>

#include "reel/mold/Mold.h"

namespace reel {

/// An image symbol: a region of an atlas, in the pixels of the atlas picture.
struct AtlasTextureMold {
    struct Bounds {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct Origin {
        double x = 0, y = 0;
    };

    std::string symbol;
    Bounds bounds;
    Origin origin;  ///< the registration point, from the region's top left corner

    static AtlasTextureMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

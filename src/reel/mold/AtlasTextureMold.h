#pragma once

#include <string>

#include "platform/geom/Rectangle.h"
#include "reel/mold/Mold.h"

namespace reel {

/// An image symbol: a region of an atlas, in the pixels of the atlas picture.
struct AtlasTextureMold {
    std::string symbol;
    platform::Rectangle bounds;
    platform::Point origin;  ///< the registration point, from the region's top left corner

    static AtlasTextureMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

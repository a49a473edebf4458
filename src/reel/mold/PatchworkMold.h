#pragma once

#include <cstddef>
#include <vector>

#include "reel/mold/AtlasTextureMold.h"

namespace reel {

/// An image symbol that is put together from regions of its group's atlases, so that what is clear, or the same in
/// several images, takes no room of its own. With no patches it is an invisible box. All lengths are pixels.
struct PatchworkMold {
    /// In a description: [atlas, x, y, width, height, x in the image, y in the image].
    struct Patch {
        std::size_t atlas = 0;  ///< its index in the group
        platform::Rectangle region;
        platform::Point position;
    };

    AtlasTextureMold image;  ///< of its bounds only the size counts
    int scaleFactor = 1;
    std::vector<Patch> patches;

    static PatchworkMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

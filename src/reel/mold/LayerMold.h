#pragma once

#include <string>
#include <vector>

#include "reel/mold/KeyframeMold.h"

namespace reel {

/// One track of a movie. Whatever it shows carries the layer's name.
struct LayerMold {
    /// The longest timeline that a description may ask for: over half an hour at 30 frames a second.
    static constexpr int MAX_FRAMES = 65536;

    std::string name;
    bool flipbook = false;
    std::vector<KeyframeMold> keyframes;  ///< by ascending index

    int frames() const;
    /// The keyframe in force at `frame`. The layer must have one.
    const KeyframeMold& keyframeForFrame(int frame) const;

    static LayerMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

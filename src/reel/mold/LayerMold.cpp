/*
 * Reads and writes one layer and answers which of its keyframes covers a frame. Both frame queries
 * rely on the keyframes standing in ascending order of index. Reading bounds every keyframe, so
 * the arithmetic on index and duration cannot overflow for a layer that came from JSON.
 */
#include "reel/mold/LayerMold.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/system/Console.h"
#include "reel/mold/Fields.h"

namespace reel {

int LayerMold::frames() const {
    // Only the last keyframe counts: index 10 with duration 5 gives 15 frames.
    return keyframes.empty() ? 0 : keyframes.back().index + keyframes.back().duration;
}

const KeyframeMold& LayerMold::keyframeForFrame(int frame) const {
    // With keyframes at 0, 10 and 20, frame 15 stops at next = 2 and yields the one at 10.
    // Starting at 1 gives frames before the first keyframe that first one.
    std::size_t next = 1;
    while (next < keyframes.size() && keyframes[next].index <= frame) ++next;
    return keyframes.at(next - 1);
}

LayerMold LayerMold::fromJSON(const nlohmann::json& object) {
    LayerMold mold{.name = requireText(object, "name"),
                   .flipbook = object.contains("flipbook"),
                   .keyframes = requireMolds<KeyframeMold>(object, "keyframes")};
    for (const auto& keyframe : mold.keyframes) {
        // Subtracting avoids the overflow that index + duration could cause. Index 65530 leaves
        // room for a duration of 6.
        if (keyframe.index < 0 || keyframe.duration < 0 || keyframe.duration > MAX_FRAMES - keyframe.index) {
            throw std::runtime_error(fmt::format("Layer '{}' has a keyframe outside frames 0-{}",
                                                 platform::excerpt(mold.name), MAX_FRAMES - 1));
        }
    }
    return mold;
}

nlohmann::json LayerMold::toJSON() const {
    nlohmann::json object{{"name", name}, {"keyframes", listToJSON(keyframes)}};
    if (flipbook) object["flipbook"] = true;
    return object;
}

pugi::xml_node LayerMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("layer");
    element.append_attribute("name") = name.c_str();
    if (flipbook) element.append_attribute("flipbook") = true;
    for (const auto& keyframe : keyframes) keyframe.toXML(element);
    return element;
}

}  // namespace reel

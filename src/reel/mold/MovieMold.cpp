/*
 * Gathers layers into a movie, derives its length and frame labels from them, and converts it to
 * and from JSON and XML. The labels are not part of either format: they exist only after
 * fillLabels(), which must run again when the layers change.
 */
#include "reel/mold/MovieMold.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/system/Console.h"
#include "reel/mold/Fields.h"

namespace reel {

int MovieMold::frames() const {
    int longest = 0;
    for (const auto& layer : layers) longest = std::max(longest, layer.frames());
    return longest;
}

void MovieMold::fillLabels() {
    // Replacing the lists keeps a second call from doubling the labels. In a movie of one frame,
    // both standard labels land in the same list.
    labels.assign(frames(), {});
    if (labels.empty()) return;
    labels.front().emplace_back(FIRST_FRAME);
    labels.back().emplace_back(LAST_FRAME);
    for (const auto& layer : layers) {
        for (const auto& keyframe : layer.keyframes) {
            if (!keyframe.label) continue;
            // A last keyframe with index 10 and duration 0 ends a movie of 10 frames, so its label
            // has no list to go to.
            if (keyframe.index < 0 || keyframe.index >= std::ssize(labels)) {
                throw std::runtime_error(fmt::format("Label '{}' lies outside movie '{}'",
                                                     platform::excerpt(*keyframe.label), platform::excerpt(id)));
            }
            labels[keyframe.index].push_back(*keyframe.label);
        }
    }
}

MovieMold MovieMold::scale(double factor) const {
    // The round trip through JSON rounds before scaling: 1.23456 becomes 1.2346, and a factor of 2
    // gives 2.4692. Empty keyframes return with default placement.
    auto copy = fromJSON(toJSON());
    for (auto& layer : copy.layers) {
        for (auto& keyframe : layer.keyframes) {
            for (double* length : {&keyframe.x, &keyframe.y, &keyframe.pivotX, &keyframe.pivotY}) *length *= factor;
        }
    }
    return copy;
}

MovieMold MovieMold::fromJSON(const nlohmann::json& object) {
    return {.id = requireText(object, "id"), .layers = requireMolds<LayerMold>(object, "layers")};
}

nlohmann::json MovieMold::toJSON() const {
    return {{"id", id}, {"layers", listToJSON(layers)}};
}

pugi::xml_node MovieMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("movie");
    element.append_attribute("name") = id.c_str();
    for (const auto& layer : layers) layer.toXML(element);
    return element;
}

}  // namespace reel

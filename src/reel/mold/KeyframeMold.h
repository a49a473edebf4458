#pragma once

#include <optional>
#include <string>

#include "reel/mold/Mold.h"

namespace reel {

/// What a layer shows from frame `index` on, and where. Lengths are in design pixels, skews in radians.
struct KeyframeMold {
    int index = 0;
    int duration = 1;                ///< frames
    std::optional<std::string> ref;  ///< the symbol shown; none makes an empty keyframe
    std::optional<std::string> label;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0;
    double skewY = 0;
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;
    bool visible = true;
    bool tweened = true;  ///< false holds these values until the next keyframe
    double ease = 0;      ///< 1 starts slowly, -1 ends slowly

    bool isEmpty() const { return !ref; }
    double rotation() const { return skewX; }
    void rotate(double delta);

    static KeyframeMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

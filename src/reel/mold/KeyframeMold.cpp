/*
 * Reads one keyframe from JSON and writes it back as JSON or as an XML element. Reading starts
 * from the members' defaults and lets the object override them, while writing leaves out what
 * still equals its default, so the defaults in toJSON() must match those of the struct. The XML is
 * built from the JSON form, so a field added there reaches both.
 */
#include "reel/mold/KeyframeMold.h"

#include <cmath>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Fields.h"

namespace reel {

namespace {

/// Four decimal places, halves upward.
double rounded(double value) {
    constexpr double STEPS = 10000;
    // 1.23456 becomes 12345.6 steps, then 12346, then 1.2346. Negative halves also go up: -2.5
    // steps become -2.
    return std::floor(value * STEPS + 0.5) / STEPS;
}

}  // namespace

void KeyframeMold::rotate(double delta) {
    // Equal changes to both skews turn the symbol and keep the shear between them.
    skewX += delta;
    skewY += delta;
}

KeyframeMold KeyframeMold::fromJSON(const nlohmann::json& object) {
    KeyframeMold mold{.index = requireWhole(object, "index"), .duration = requireWhole(object, "duration")};
    readOptional(object, "ref", mold.ref);
    readOptional(object, "label", mold.label);
    readOptional(object, "loc", mold.x, mold.y);
    readOptional(object, "scale", mold.scaleX, mold.scaleY);
    readOptional(object, "skew", mold.skewX, mold.skewY);
    readOptional(object, "pivot", mold.pivotX, mold.pivotY);
    readOptional(object, "alpha", mold.alpha);
    readOptional(object, "visible", mold.visible);
    readOptional(object, "tweened", mold.tweened);
    readOptional(object, "ease", mold.ease);
    return mold;
}

nlohmann::json KeyframeMold::toJSON() const {
    nlohmann::json object{{"index", index}, {"duration", duration}};
    if (label) object["label"] = *label;
    // An empty keyframe keeps only its timing and label; a position set on it is not written.
    if (!ref) return object;

    const auto writePair = [&object](const char* key, double first, double second, double usual) {
        // One unusual value writes both: x = 0 and y = 5 give [0, 5].
        if (first != usual || second != usual) object[key] = {rounded(first), rounded(second)};
    };
    object["ref"] = *ref;
    writePair("loc", x, y, 0);
    writePair("scale", scaleX, scaleY, 1);
    writePair("skew", skewX, skewY, 0);
    writePair("pivot", pivotX, pivotY, 0);
    if (alpha != 1) object["alpha"] = rounded(alpha);
    if (!visible) object["visible"] = false;
    if (!tweened) object["tweened"] = false;
    if (ease != 0) object["ease"] = rounded(ease);
    return object;
}

pugi::xml_node KeyframeMold::toXML(pugi::xml_node parent) const {
    auto element = parent.append_child("kf");
    auto fields = toJSON();
    fields.erase("index");
    for (const auto& [key, value] : fields.items()) {
        element.append_attribute(key.c_str()) = attributeText(value).c_str();
    }
    return element;
}

}  // namespace reel

/*
 * Reads and writes an image that is pieced together from atlas regions. The image's own fields are
 * handled by AtlasTextureMold, and this code adds the scale and the patches to the same JSON
 * object or XML element. Patches are checked against the image's size here, but not against the
 * atlases that they draw from.
 */
#include "reel/mold/PatchworkMold.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/system/Console.h"
#include "reel/mold/Fields.h"

namespace reel {

namespace {

// One for the atlas, four for the region and two for the position.
constexpr std::size_t NUMBERS_PER_PATCH = 7;

PatchworkMold::Patch patchFromJSON(const nlohmann::json& list) {
    // The JSON parser stores whole numbers from zero up as unsigned, so -1 and 1.5 are both
    // refused.
    const auto isWhole = [](const nlohmann::json& number) { return number.is_number_unsigned(); };
    if (!list.is_array() || list.size() != NUMBERS_PER_PATCH || !std::ranges::all_of(list, isWhole)) {
        throw std::runtime_error(fmt::format("A patch must be a list of {} whole numbers", NUMBERS_PER_PATCH));
    }
    return {list[0], {list[1], list[2], list[3], list[4]}, {list[5], list[6]}};
}

nlohmann::json patchToJSON(const PatchworkMold::Patch& patch) {
    const auto& [atlas, region, position] = patch;
    auto list = nlohmann::json::array({atlas});
    for (const double length : {region.x, region.y, region.width, region.height, position.x, position.y}) {
        // The cast matters for reading back: a double would be written as 3.0, which
        // patchFromJSON() refuses.
        list.push_back(static_cast<unsigned>(length));
    }
    return list;
}

}  // namespace

PatchworkMold PatchworkMold::fromJSON(const nlohmann::json& object) {
    PatchworkMold mold{AtlasTextureMold::fromJSON(object), requireWhole(object, "scaleFactor")};
    if (mold.scaleFactor < 1) {
        throw std::runtime_error(fmt::format("Image '{}' has a scale below 1", platform::excerpt(mold.image.symbol)));
    }
    for (const auto* patch : requireList(object, "patches")) mold.patches.push_back(patchFromJSON(*patch));

    const auto liesInside = [&size = mold.image.bounds](const Patch& patch) {
        // Only the far edges need a test, since no patch number can be negative. In an image 100
        // wide, a patch at 60 may be 40 wide but not 41. An empty list passes.
        return patch.position.x + patch.region.width <= size.width &&
               patch.position.y + patch.region.height <= size.height;
    };
    if (!std::ranges::all_of(mold.patches, liesInside)) {
        throw std::runtime_error(
            fmt::format("A patch of image '{}' lies outside it", platform::excerpt(mold.image.symbol)));
    }
    return mold;
}

nlohmann::json PatchworkMold::toJSON() const {
    auto object = image.toJSON();
    object["scaleFactor"] = scaleFactor;
    auto& list = object["patches"] = nlohmann::json::array();
    for (const auto& patch : patches) list.push_back(patchToJSON(patch));
    return object;
}

pugi::xml_node PatchworkMold::toXML(pugi::xml_node parent) const {
    auto element = image.toXML(parent);
    // The image has already appended its element and attributes, so renaming it keeps them.
    element.set_name("patchwork");
    element.append_attribute("scaleFactor") = scaleFactor;
    element.append_attribute("patches") = attributeText(toJSON()["patches"]).c_str();
    return element;
}

}  // namespace reel

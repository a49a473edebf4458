#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reel/mold/LayerMold.h"

namespace reel {

/// A movie symbol: its layers and the labels on its frames.
struct MovieMold {
    static constexpr std::string_view FIRST_FRAME = "reel.movie.FIRST_FRAME";
    static constexpr std::string_view LAST_FRAME = "reel.movie.LAST_FRAME";

    std::string id;
    std::vector<std::vector<std::string>> labels;  ///< one list per frame, once `fillLabels()` has run
    std::vector<LayerMold> layers;                 ///< the first is at the back

    int frames() const;
    bool flipbook() const { return !layers.empty() && layers.front().flipbook; }
    /// Builds `labels`: FIRST_FRAME and LAST_FRAME, then those of the keyframes.
    void fillLabels();
    /// A copy without labels whose positions and pivots are multiplied by `factor`.
    MovieMold scale(double factor) const;

    static MovieMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reel/mold/AtlasTextureMold.h"

namespace reel {

/// One picture of an archive and the image symbols cut from it.
struct AtlasMold {
    std::string file;  ///< its entry in the archive; "atlas0@2x.png" has two pixels to a design pixel
    std::vector<AtlasTextureMold> textures;

    int scaleFactor() const { return extractScaleFactor(file); }
    /// n for a stem that ends in "@nx", else 1.
    static int extractScaleFactor(std::string_view filename);
    static std::string scaleFactorSuffix(int scaleFactor);

    static AtlasMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
    pugi::xml_node toXML(pugi::xml_node parent) const;
};

}  // namespace reel

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reel/mold/MovieMold.h"
#include "reel/mold/TextureGroupMold.h"

namespace reel {

/// The whole description of a clip library: the "library.json" of its archive.
struct LibraryMold {
    double frameRate = 30;  ///< frames per second of every movie
    std::string md5;
    std::string textureFormat = "png";  ///< "atf" stands for compressed GPU textures, anything else for PNG
    std::vector<MovieMold> movies;
    std::vector<TextureGroupMold> textureGroups;

    /// The largest group at or below `scaleFactor`, else the smallest; null without groups. Sorts the groups.
    const TextureGroupMold* bestTextureGroupForScaleFactor(int scaleFactor);

    /// Parses JSON text and reads it.
    static LibraryMold parse(std::string_view text);
    static LibraryMold fromJSON(const nlohmann::json& object);
    nlohmann::json toJSON() const;
};

}  // namespace reel

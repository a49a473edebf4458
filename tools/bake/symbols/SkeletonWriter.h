#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/base/Problems.h"
#include "bake/pictures/Cutout.h"
#include "bake/symbols/Piece.h"
#include "platform/skeleton/SkeletonData.h"

namespace bake {

class PictureCache;

/// A <rig>, cut once as it stands and once more for each skin.
struct Creature {
    Piece rig;
    std::map<std::string, Piece> skins;

    void collectPictures(std::vector<PicturePtr>& pictures) const;
};

/// Turns creatures whose pictures are rendered into the data of the skeleton runtime.
class SkeletonWriter {
public:
    SkeletonWriter(const std::vector<Creature>& creatures, PictureCache& cache, Problems& problems);

    const platform::SkeletonData& data() const { return data_; }
    std::size_t decodedBytes() const { return decodedBytes_; }

private:
    struct Texture {
        PicturePtr picture;
        platform::Point pivot;  ///< design pixels from its top left corner
    };

    void add(const Creature& creature);
    void packAtlas(PictureCache& cache);

    std::map<std::string, Texture> textures_;
    std::map<std::string, Cutouts> families_;  ///< the pictures of each rig and its skins
    platform::SkeletonData data_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace bake

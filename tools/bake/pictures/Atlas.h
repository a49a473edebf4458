#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures/Cutout.h"

namespace bake {

class PictureCache;

/// Pictures, or parts of them, packed onto as few and as small pages as it finds. Twins share their place.
class Atlas {
public:
    /// The top left corner of a cutout.
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    /// A family is what is drawn together. It stays on one page, since each change of page costs a draw call.
    Atlas(std::vector<Cutouts> families, PictureCache& cache);

    /// Each is a picture in the cache.
    const std::vector<Picture::Rendered>& pages() const { return pages_; }
    const Place& placeOf(const Cutout& cutout) const { return places_.at(cutout.name()); }
    const Place& placeOf(const Picture& picture) const { return placeOf(Cutout::whole(picture)); }
    /// The memory that the pages take as textures.
    std::size_t decodedBytes() const;

private:
    std::vector<Picture::Rendered> pages_;
    std::map<std::string, Place> places_;
};

}  // namespace bake

#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures/Picture.h"

namespace bake {

class PictureCache;

/// Rendered pictures of one scale, packed onto as few and as small pages as it finds. Twins share their place.
class Atlas {
public:
    /// The top left corner of a picture.
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    Atlas(const std::vector<PicturePtr>& pictures, PictureCache& cache);

    /// Each is a picture in the cache.
    const std::vector<Picture::Rendered>& pages() const { return pages_; }
    const Place& placeOf(const Picture& picture) const { return places_.at(picture.rendered.pixelDigest); }
    /// The memory that the pages take as textures.
    std::size_t decodedBytes() const;

private:
    std::vector<Picture::Rendered> pages_;
    std::map<std::string, Place> places_;
};

}  // namespace bake

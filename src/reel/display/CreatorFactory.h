#pragma once

#include <memory>
#include <string>

#include "reel/display/ImageCreator.h"
#include "reel/display/MovieCreator.h"

namespace reel {

struct AtlasMold;
struct AtlasTextureMold;

/// Makes a library's creators while it loads. Give a loader one of your own to have symbols made another way.
class CreatorFactory {
public:
    virtual ~CreatorFactory() = default;

    virtual std::shared_ptr<ImageCreator> createImageCreator(const AtlasTextureMold& mold, platform::TexturePtr texture,
                                                             platform::Point origin, const std::string& symbol) = 0;
    virtual std::shared_ptr<MovieCreator> createMovieCreator(std::shared_ptr<const MovieMold> mold,
                                                             double frameRate) = 0;
    /// Told of each atlas before the creators of its images are made.
    virtual void consumingAtlasMold(const AtlasMold&) {}
};

}  // namespace reel

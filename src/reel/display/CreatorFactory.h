#pragma once

#include <memory>
#include <string>

#include "reel/display/ImageCreator.h"
#include "reel/display/MovieCreator.h"

namespace reel {

struct AtlasMold;
struct AtlasTextureMold;

/// Makes a library's creators while it loads. Derive from it to have symbols made another way.
class CreatorFactory {
public:
    virtual ~CreatorFactory() = default;

    virtual std::shared_ptr<ImageCreator> createImageCreator(const AtlasTextureMold&, platform::TexturePtr texture,
                                                             platform::Point origin, const std::string& symbol) {
        return std::make_shared<ImageCreator>(std::move(texture), origin, symbol);
    }

    virtual std::shared_ptr<MovieCreator> createMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) {
        return std::make_shared<MovieCreator>(std::move(mold), frameRate);
    }

    /// Told of each atlas before the creators of its images are made.
    virtual void consumingAtlasMold(const AtlasMold&) {}
};

}  // namespace reel

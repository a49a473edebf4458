#pragma once

#include "reel/display/CreatorFactory.h"

namespace reel {

/// The factory of a loader that is given none: it makes the plain creators.
class CreatorFactoryImpl : public CreatorFactory {
public:
    std::shared_ptr<ImageCreator> createImageCreator(const AtlasTextureMold&, platform::TexturePtr texture,
                                                     platform::Point origin, const std::string& symbol) override {
        return std::make_shared<ImageCreator>(std::move(texture), origin, symbol);
    }

    std::shared_ptr<MovieCreator> createMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) override {
        return std::make_shared<MovieCreator>(std::move(mold), frameRate);
    }
};

}  // namespace reel

#pragma once

#include <memory>

#include "reel/display/Movie.h"
#include "reel/display/SymbolCreator.h"

namespace reel {

/// Makes the movies of one symbol, which all share its mold.
class MovieCreator : public SymbolCreator {
public:
    MovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate)
        : mold(std::move(mold)), frameRate(frameRate) {}

    platform::SpritePtr create(const Library& library) const override {
        return std::make_shared<Movie>(mold, frameRate, library);
    }

    const std::shared_ptr<const MovieMold> mold;
    const double frameRate;
};

}  // namespace reel

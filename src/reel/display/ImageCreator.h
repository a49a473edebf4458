#pragma once

#include <string>

#include "platform/display/Image.h"
#include "reel/display/SymbolCreator.h"

namespace reel {

/// Makes an image symbol: a sprite that is named after it, pivots on its origin and holds one image.
class ImageCreator : public SymbolCreator {
public:
    ImageCreator(platform::TexturePtr texture, platform::Point origin, std::string symbol)
        : texture(std::move(texture)), origin(origin), symbol(std::move(symbol)) {}

    platform::SpritePtr create(const Library&) const override {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->emplaceChild<platform::Image>(texture);
        sprite->setPivotX(origin.x);
        sprite->setPivotY(origin.y);
        sprite->setName(symbol);
        return sprite;
    }

    const platform::TexturePtr texture;
    const platform::Point origin;  ///< design pixels
    const std::string symbol;
};

}  // namespace reel

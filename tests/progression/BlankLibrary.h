/*
 * Stands in for a symbol archive by handing out one shared 4 by 4 texture for each name asked,
 * either bare, as an image or as a sprite around that image.
 */
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "reel/display/Library.h"

namespace korvath::test {

/// Answers every symbol with the same small picture: enough to build a level's scenery without any archive.
class BlankLibrary final : public reel::Library {
public:
    std::vector<std::string> movieSymbols() const override { return {}; }
    std::vector<std::string> imageSymbols() const override { return {}; }
    // Says yes even though both symbol lists are empty, so a caller that checks first still goes
    // on to create its object.
    bool hasSymbol(std::string_view) const override { return true; }
    void dispose() override {}

    std::shared_ptr<reel::Movie> createMovie(std::string_view) const override { return nullptr; }
    platform::TexturePtr getImageTexture(std::string_view) const override { return texture_; }
    platform::SpritePtr createDisplayObject(std::string_view id) const override { return createSprite(id); }

    std::shared_ptr<platform::Image> createImage(std::string_view) const override {
        return std::make_shared<platform::Image>(texture_);
    }

    platform::SpritePtr createSprite(std::string_view id) const override {
        auto sprite = std::make_shared<platform::Sprite>();
        // Image and sprite are new on each call, so changing one leaves the others alone; just the
        // texture is shared.
        sprite->addChild(createImage(id));
        return sprite;
    }

private:
    platform::TexturePtr texture_ = platform::Texture::fromBitmap(platform::Bitmap(4, 4));
};

}  // namespace korvath::test

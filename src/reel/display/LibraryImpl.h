#pragma once

#include <map>
#include <optional>
#include <vector>

#include "reel/display/Library.h"

namespace reel {

class ImageCreator;
class SymbolCreator;

/// A library as a table of creators, and the atlases that its images are cut from.
class LibraryImpl final : public Library {
public:
    using Creators = std::map<std::string, std::shared_ptr<SymbolCreator>, std::less<>>;
    using BaseTextures = std::vector<std::shared_ptr<platform::Texture>>;

    LibraryImpl(Creators creators, BaseTextures baseTextures)
        : creators_(std::move(creators)), baseTextures_(std::move(baseTextures)) {}

    std::vector<std::string> movieSymbols() const override;
    std::vector<std::string> imageSymbols() const override;
    bool hasSymbol(std::string_view id) const override { return creators().contains(id); }

    std::shared_ptr<Movie> createMovie(std::string_view id) const override;
    std::shared_ptr<platform::Image> createImage(std::string_view id) const override;
    std::shared_ptr<platform::Sprite> createSprite(std::string_view id) const override;
    std::shared_ptr<platform::Texture> getImageTexture(std::string_view id) const override;
    std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view id) const override;

    /// Frees the atlases at once, even while something still holds an image or a texture of them.
    void dispose() override;

private:
    const Creators& creators() const;
    const SymbolCreator& creatorOf(std::string_view id) const;
    const ImageCreator& imageCreatorOf(std::string_view id) const;

    std::optional<Creators> creators_;  ///< none once disposed
    BaseTextures baseTextures_;
};

}  // namespace reel

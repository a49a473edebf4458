#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class Sprite;
class Texture;
}  // namespace platform

namespace reel {

class Movie;

/// A loaded clip library: makes display objects by symbol id.
///
/// An unknown id, a symbol of the wrong kind and any call after `dispose()` throw. Displays share the library's
/// textures, so they must leave the screen before it is disposed.
class Library {
public:
    virtual ~Library() = default;

    virtual std::vector<std::string> movieSymbols() const = 0;
    virtual std::vector<std::string> imageSymbols() const = 0;
    virtual bool hasSymbol(std::string_view id) const = 0;

    virtual std::shared_ptr<Movie> createMovie(std::string_view id) const = 0;
    /// The bare image of an image symbol: its top left corner, not its registration point, is its origin.
    virtual std::shared_ptr<platform::Image> createImage(std::string_view id) const = 0;
    /// An image symbol as a sprite that is named after it, pivots on its registration point and holds one image.
    virtual std::shared_ptr<platform::Sprite> createSprite(std::string_view id) const = 0;
    virtual std::shared_ptr<platform::Texture> getImageTexture(std::string_view id) const = 0;
    /// `createSprite()` or `createMovie()`, whichever fits the symbol; a movie is a sprite too.
    virtual std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view id) const = 0;

    virtual void dispose() = 0;
};

}  // namespace reel

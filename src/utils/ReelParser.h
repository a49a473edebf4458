#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "ui/UIConfig.h"
namespace platform {
class Juggler;
}
namespace reel {
class Library;
class Movie;
}  // namespace reel

namespace korvath {

class TextFieldQZ;

/// The scene builder: turns a library movie into a live window, going by the names of its children.
///
/// A movie whose name holds "btn_" becomes a ButtonQZ, an image whose name holds "txt_" gets a TextFieldQZ, and a
/// sibling "mask_NAME" or "mask_pixel_NAME" above the movie NAME masks it. Styles come from UIConfig.
class ReelParser {
public:
    ReelParser() = delete;

    /// Writes each step of a build to the console.
    static inline bool FOR_DEBUG = false;
    /// Whether the children that a build handles take touches. Buttons always do.
    static inline bool touchable = true;

    /// Builds frame 0 of the movie symbol into `container`, below what that already holds, and gives the container
    /// the symbol's name. The movies among the children are added to `juggler`.
    static platform::Sprite& parseGraphicsMovie(const reel::Library& library, platform::Sprite& container,
                                                platform::Juggler& juggler, std::string_view movieId = {},
                                                bool allUntouchable = false);

    /// The field inside the placeholder `name`, a child of `parent`; null if there is none.
    static std::shared_ptr<TextFieldQZ> getTextField(const platform::Sprite& parent, std::string_view name);

    /// Moves the movie's children into `container`, or into a new sprite for null. With `swapInParent` the
    /// container takes the place of a movie that has a parent, and the movie is disposed.
    static platform::SpritePtr parseToContainer(reel::Movie& movie, platform::SpritePtr container,
                                                platform::Juggler& juggler, bool swapInParent = true,
                                                bool processChildren = false);

    /// Converts the movie and everything in it where it stands. A `separate` movie is no part of a running
    /// build: it is added to `juggler`, and styled under its own name.
    static void parseMovie(reel::Movie& movie, platform::Juggler& juggler, bool separate = false);

    /// The entry for the child `name` of anything built from `rootSymbol`; null if there is none.
    static const StyleEntry* getXML(std::string_view rootSymbol, std::string_view name,
                                    const StyleTable& table = UIConfig::UIXML);

private:
    static void moveChildren(reel::Movie& movie, platform::Sprite& container, platform::Juggler& juggler,
                             bool processChildren);
    static void convertButton(reel::Movie& movie);
    static void convertImage(platform::DisplayObject& image);

    static inline std::string rootMovName_ = "_";
};

}  // namespace korvath

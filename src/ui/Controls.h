#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Easing.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {
class Tween;
}

namespace reel {
class Library;
}

/// How windows and list rows are filled from their art, and how they find and wire their controls.
namespace korvath {

using ButtonPtr = std::shared_ptr<platform::Button>;
using TextFieldPtr = std::shared_ptr<platform::TextField>;

/// Fills `container` with a movie symbol's children: buttons and text fields live, clips on the UI scheduler.
void buildFromSymbol(platform::Sprite& container, std::string_view symbol, const reel::Library& library,
                     bool allUntouchable = false);
/// The same from the user-interface library.
void buildFromSymbol(platform::Sprite& container, std::string_view symbol, bool allUntouchable = false);

/// The object of that name nearest to `parent`, however the art groups it; null if there is none.
platform::DisplayObjectPtr findControl(const platform::Sprite& parent, std::string_view name);

[[noreturn]] void throwMissingControl(const platform::Sprite& parent, std::string_view name);

/// Like `findControl`, for a control that the art must have.
template <class Control = platform::Sprite>
std::shared_ptr<Control> requireControl(const platform::Sprite& parent, std::string_view name) {
    auto control = std::dynamic_pointer_cast<Control>(findControl(parent, name));
    if (!control) throwMissingControl(parent, name);
    return control;
}

/// The field inside the text holder of that name.
TextFieldPtr requireText(const platform::Sprite& parent, std::string_view holderName);

/// Finds the button and makes its presses call `handler`.
ButtonPtr connectButton(const platform::Sprite& parent, std::string_view name, platform::Tie tie,
                        std::function<void()> handler);

/// Calls `handler` with the name of every button that is pressed inside `parent`.
void connectAllButtons(platform::Sprite& parent, platform::Tie tie,
                       std::function<void(const std::string& name)> handler);

bool nameContains(const platform::DisplayObject& object, std::string_view part);

/// Shows the children whose names contain `part` and hides the others.
void showOnlyNamed(const platform::Sprite& container, std::string_view part);

/// Lets the clips directly inside `container` play. A clip leaves its scheduler whenever it leaves the stage.
void resumeClips(const platform::Sprite& container);

/// Makes `picture` all that `holder` holds, scaled to `width`.
void showPicture(platform::Sprite& holder, const platform::DisplayObjectPtr& picture, double width);

/// Shows a person's portrait in `holder` and keeps it fitted to a square, so that one still loading appears by itself.
/// Empty the holder before it is disposed: the portrait belongs to the person.
void borrowPortrait(platform::Sprite& holder, const platform::SpritePtr& portrait, double size);

/// Stamps a check box's tick down, or takes it away.
void showTick(platform::DisplayObject& tick, bool isTicked);

/// A tween on the UI scheduler, in place of any that `object` has there.
platform::Tween& restartTween(platform::DisplayObject& object, double seconds, platform::Ease curve);

/// The design's dimming layer, stretched over the whole stage.
platform::DisplayObjectPtr createDimmer();

}  // namespace korvath

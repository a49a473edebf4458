/*
 * Turns a tutorial row and a marker's position into a tip that is ready to show, with its picture
 * already built and its place turned into a scroll limit.
 */
#include "ui/hud/UITipEvent.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/display/Sprite.h"
#include "platform/system/Console.h"
#include "reel/display/Library.h"

namespace korvath {

namespace {

/// The picture for this device's controls, or else the one for all devices.
platform::DisplayObjectPtr createPicture(std::string_view tipId) {
    // For tip "jump" on a desktop this tries the prefix with "jump_pc", then with "jump"; the
    // first symbol the library has wins.
    const std::string_view device = Vars::isMobile() ? "_mobile" : "_pc";
    for (const auto suffix : {device, std::string_view()}) {
        const auto symbol = fmt::format("{}{}{}", Config::TUTORIAL_PIC_PREFIX, tipId, suffix);
        const bool isMovie = std::ranges::count(Vars::library->movieSymbols(), symbol) > 0;
        const bool isImage = std::ranges::count(Vars::library->imageSymbols(), symbol) > 0;
        platform::Console::log(fmt::format("SET TUTOR PIC {} {} {}", symbol, isMovie, isImage));
        if (isMovie || isImage) return Vars::library->createDisplayObject(symbol);
    }
    return nullptr;
}

}  // namespace

// With a right edge of 800 and a marker at 3000, x is -2200: at a plane position of -2201 the
// marker stands at 799, just inside the view.
UITipEvent::UITipEvent(const TutorialRow& row, double markerX)
    : id(row.id),
      charName(row.charName),
      message(row.message),
      picture(createPicture(row.id)),
      x(Vars::VISIBLE_STAGE_X_RIGHT - markerX) {}

}  // namespace korvath

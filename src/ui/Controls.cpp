/*
 * Helpers that fill containers from art symbols, look up controls by name, wire button presses and
 * run small animations. The look-ups build on findControl, and requireControl turns a missing or
 * wrongly typed control into an exception. Animations and clips share the UI scheduler, which must
 * exist before they are used.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <deque>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "platform/system/Console.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"
#include "ui/UIConfig.h"
#include "ui/UIController.h"
#include "utils/ReelParser.h"

namespace korvath {

using namespace platform;

void buildFromSymbol(Sprite& container, std::string_view symbol, const reel::Library& library, bool allUntouchable) {
    ReelParser::parseGraphicsMovie(library, container, *UIController::juggler, symbol, allUntouchable);
}

void buildFromSymbol(Sprite& container, std::string_view symbol, bool allUntouchable) {
    buildFromSymbol(container, symbol, *Vars::libraryUI, allUntouchable);
}

DisplayObjectPtr findControl(const Sprite& parent, std::string_view name) {
    // Searches level by level, with nested sprites queued behind those already waiting. A direct
    // child called "ok" is therefore found before an "ok" inside an earlier group. The parent
    // itself is not compared.
    for (std::deque groups{&parent}; !groups.empty(); groups.pop_front()) {
        for (const auto& child : groups.front()->children()) {
            if (child->name() == name) return child;
            if (const auto* group = dynamic_cast<const Sprite*>(child.get())) groups.push_back(group);
        }
    }
    return nullptr;
}

void throwMissingControl(const Sprite& parent, std::string_view name) {
    throw std::runtime_error(
        fmt::format("The art of '{}' lacks the control '{}'", platform::excerpt(parent.name()), name));
}

TextFieldPtr requireText(const Sprite& parent, std::string_view holderName) {
    // Two look-ups: first the holder by its own name, then the field by the name that all holders
    // share.
    return requireControl<TextField>(*requireControl(parent, holderName), UIConfig::SCENE_ITEM_TEXTFIELD_NAME);
}

ButtonPtr connectButton(const Sprite& parent, std::string_view name, Tie tie, std::function<void()> handler) {
    auto button = requireControl<Button>(parent, name);
    button->addEventListener(std::move(tie), Event::TRIGGERED, std::move(handler));
    return button;
}

void connectAllButtons(Sprite& parent, Tie tie, std::function<void(const std::string& name)> handler) {
    // One listener on the parent serves all its buttons because the event bubbles up. The event's
    // target is the button pressed, not the parent.
    parent.addEventListener(std::move(tie), Event::TRIGGERED, [handler = std::move(handler)](Event& event) {
        handler(event.targetAs<DisplayObject>()->name());
    });
}

bool nameContains(const DisplayObject& object, std::string_view part) {
    return object.name().find(part) != std::string::npos;
}

void showOnlyNamed(const Sprite& container, std::string_view part) {
    for (const auto& child : container.children()) child->setVisible(nameContains(*child, part));
}

void resumeClips(const Sprite& container) {
    for (const auto& child : container.children()) {
        if (auto* clip = dynamic_cast<reel::Movie*>(child.get())) UIController::juggler->add(clip);
    }
}

void showPicture(Sprite& holder, const DisplayObjectPtr& picture, double width) {
    holder.removeChildren(true);
    // A picture 200 wide shown at width 50 gets the scale 0.25 on both axes.
    holder.addChild(picture)->setScale(width / picture->width());
}

void borrowPortrait(Sprite& holder, const SpritePtr& portrait, double size) {
    holder.removeChildren(true);
    // Registered before the portrait is added, so that this addition already triggers the fitting.
    // An image that arrives later inside the portrait bubbles the same event and fits it again.
    holder.addEventListener(&holder, Event::ADDED, [&holder, size] {
        const auto picture = holder.getChildAt(0)->bounds();
        // The longer side decides: 120 by 80 at size 60 gives the scale 0.5. An empty picture is
        // skipped, as its size would be a divisor of zero.
        if (!picture.isEmpty()) holder.setScale(size / std::max(picture.width, picture.height));
    });
    holder.addChild(portrait);
}

void showTick(DisplayObject& tick, bool isTicked) {
    tick.setVisible(isTicked);
    if (!isTicked) return;
    // The tick starts three times too large, half transparent and turned by half a circle, then
    // settles into its normal look within 0.4 s.
    tick.setScale(3);
    tick.setAlpha(0.5);
    tick.setRotation(std::numbers::pi);
    restartTween(tick, 0.4, Ease::OutBack).scale(1).alpha(1).rotation(0);
}

Tween& restartTween(DisplayObject& object, double seconds, Ease curve) {
    // Old tweens go first, or two would write the same properties. This ends every tween of the
    // object on this scheduler, whatever it was animating.
    UIController::juggler->removeTweens(&object);
    return UIController::juggler->tween(&object, seconds, curve);
}

DisplayObjectPtr createDimmer() {
    auto dimmer = Vars::libraryUI->createDisplayObject("mc_black_texture_under_window");
    // With the pivot at the top left, the stretched layer reaches right and down from its
    // position, so at 0, 0 it covers the stage.
    dimmer->alignPivot(HAlign::Left, VAlign::Top);
    dimmer->setWidth(Config::STAGE_WIDTH);
    dimmer->setHeight(Config::STAGE_HEIGHT);
    return dimmer;
}

}  // namespace korvath

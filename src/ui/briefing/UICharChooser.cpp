/*
 * Lets the player pick a character from portraits and writes the choice to the profile. `init`
 * swaps the symbol's placeholders for live portraits, whose presses bubble up to `choose`. That
 * stores the id, moves the mark, flies the window off and only then hides it and refreshes the
 * briefing.
 */
#include "ui/briefing/UICharChooser.h"

#include <algorithm>
#include <ranges>

#include "app/Vars.h"
#include "platform/animation/Juggler.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/briefing/UICharItem.h"
#include "ui/briefing/UIStartMission.h"

namespace korvath {

using namespace platform;

namespace {

constexpr double LEAVE_TIME = 0.1;  ///< s

}  // namespace

UICharChooser::UICharChooser(Player::RecordsById Player::*characters, std::string Player::*selection, Direction arrival,
                             double leaveX)
    : characters_(characters), selection_(selection), leaveX_(leaveX) {
    showDirection = arrival;
}

// The base `init` is not called, so no close button is connected.
void UICharChooser::init() {
    for (const auto& charName : (*Vars::player).*characters_ | std::views::keys) replacePlaceholder(charName);

    // Added after the portraits, so that the mark lies over them.
    selectionMark = addChild(UICharItem::createSelectionMark());

    addEventListener(this, UIController::UIEVENT_HERO_PORTRAIT_TRIGGERED,
                     [this](Event& event) { choose(event.data<std::string>()); });
}

void UICharChooser::replacePlaceholder(const std::string& charName) {
    const auto found =
        std::ranges::find_if(children(), [&](const auto& child) { return nameContains(*child, charName); });
    if (found == children().end()) throwMissingControl(*this, charName);
    // A copy of the pointer, since adding the portrait below may invalidate `found`.
    const DisplayObjectPtr placeholder = *found;

    portraits_.push_back(emplaceChild<UICharItem>(charName));
    portraits_.back()->setPosition(placeholder->position());
    placeholder->dispose();
}

void UICharChooser::update() {
    for (const auto& portrait : portraits_) {
        portrait->update();
        if (portrait->charName == (*Vars::player).*selection_) selectionMark->setPosition(portrait->position());
    }
}

void UICharChooser::choose(const std::string& charName) {
    (*Vars::player).*selection_ = charName;
    Vars::soundManager->playFxSound("sfx_menus_ui_character_selected");
    update();

    // A second choice on the way out would close the briefing too.
    setTouchable(false);
    // The next `show` undoes what is left behind here: it makes the window touchable again and
    // slides it back to the origin.
    UIController::juggler->tween(this, LEAVE_TIME, Ease::In).x(leaveX_).alpha(0).onComplete(this, [this] {
        UIController::hideWindow(*this);
        UIController::missionStart->update();
    });
}

}  // namespace korvath

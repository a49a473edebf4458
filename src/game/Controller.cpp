/*
 * Keeps the input flags up to date from the events of one display object. Thrust is a state, set
 * and cleared by the fly key or by fingers, while the super power is a request that is raised on
 * key release and is not cleared here.
 */
#include "game/Controller.h"

#include <algorithm>

#include "app/Vars.h"
#include "game/DebugKeys.h"
#include "platform/display/DisplayObject.h"

namespace korvath {

using platform::KeyboardEvent;
using platform::TouchEvent;
using platform::TouchPhase;

Controller::Controller(platform::DisplayObject& target) {
    target.addEventListener<TouchEvent>(this, TouchEvent::TOUCH, [this](const TouchEvent& event) { onTouch(event); });
    target.addEventListener<KeyboardEvent>(this, KeyboardEvent::KEY_DOWN,
                                           [this](const KeyboardEvent& event) { onKeyDown(event.keyCode()); });
    target.addEventListener<KeyboardEvent>(this, KeyboardEvent::KEY_UP,
                                           [this](const KeyboardEvent& event) { onKeyUp(event.keyCode()); });
}

void Controller::onKeyDown(int keyCode) {
    if (keyCode == flyUpKeyCode) tapDown = true;
}

void Controller::onKeyUp(int keyCode) {
    if (keyCode == specialAbilityKeyCode) specialAbilityKeyDown = true;
    if (keyCode == flyUpKeyCode) tapDown = false;
    if (Vars::DEBUG_ENABLED) runDebugKey(keyCode);
}

void Controller::onTouch(const TouchEvent& event) {
    // The first touch is read below, which needs a list that is not empty.
    if (event.touches().empty()) return;
    const platform::Touch& touch = event.touches().front();
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
        // Every finger counts: one thumb holds the hero up while the other taps the special button.
        const auto button = platform::lockLive(lockButton);
        // Works the flag out afresh from all fingers: when one lifts while another still rests on
        // the button, thrust stays on. Without a live lock button, a finger anywhere counts. Moves
        // do not come here, so a finger that slides off the button keeps its thrust until a touch
        // next begins or ends.
        tapDown = std::ranges::any_of(event.touches(), [&button](const platform::Touch& finger) {
            return finger.phase != TouchPhase::Ended && (!button || finger.isTouching(*button));
        });
    }
    tapY = touch.global.y;
}

}  // namespace korvath

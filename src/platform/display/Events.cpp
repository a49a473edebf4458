/*
 * Relates touches to display objects: where one lies in an object's space, and which of an event's
 * touches fall on an object or its descendants.
 */
#include "platform/display/Events.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

bool Touch::isTouching(const DisplayObject& object) const {
    return target && target->liesWithin(object);
}

const Touch* TouchEvent::getTouch(const DisplayObject& object) const {
    const auto found = std::ranges::find_if(touches_, [&](const Touch& touch) { return touch.isTouching(object); });
    // Points into the event's own list, so the result must not be kept beyond the event.
    return found != touches_.end() ? &*found : nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, TouchPhase phase) const {
    const auto found = std::ranges::find_if(
        touches_, [&](const Touch& touch) { return touch.phase == phase && touch.isTouching(object); });
    return found != touches_.end() ? &*found : nullptr;
}

}  // namespace platform

/*
 * Keeps each pressed touch in `down_` by its id and sends its later phases to the object it first
 * hit, wherever it moves. A touch that hit nothing goes to the stage. Hovering with nothing
 * pressed goes to whatever lies under the pointer, and each event also lists the other touches
 * that are down, as stationary.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"

namespace platform {

void TouchProcessor::process(int id, TouchPhase phase, Point onStage) {
    if (phase == TouchPhase::Hover) return hover(id, onStage);
    if (phase == TouchPhase::Began) {
        follow(id, TouchPhase::Ended, onStage, true);  // in case the end of its last touch got lost
        down_[id] = {onStage, objectAt(onStage)};
    }
    follow(id, phase, onStage, false);
}

void TouchProcessor::cancelAll() {
    // Runs over a copy, since `follow` erases from `down_`.
    for (const auto& [id, contact] : std::map(down_)) follow(id, TouchPhase::Ended, contact.position, true);
}

void TouchProcessor::hover(int id, Point onStage) {
    if (down_.contains(id)) return follow(id, TouchPhase::Moved, onStage, false);
    const Touch touch{id, TouchPhase::Hover, onStage, objectAt(onStage)};
    const auto left = lockLive(hovered_);
    // Stored before any handler runs. The object just left gets the same touch, whose target is
    // the new object or null, and can tell from it that the pointer is gone.
    hovered_ = touch.target;
    if (left && left != touch.target) dispatch(*left, touch);
    if (touch.target) dispatch(*touch.target, touch);
}

void TouchProcessor::follow(int id, TouchPhase phase, Point onStage, bool isCancelled) {
    const auto found = down_.find(id);
    if (found == down_.end()) return;
    const Touch touch{id, phase, onStage, targetOf(found->second), isCancelled};
    found->second.position = onStage;
    // Erased before dispatching, because a handler may change `down_` and leave `found` dangling;
    // `touch` already holds the target.
    if (phase == TouchPhase::Ended) down_.erase(found);
    dispatch(*touch.target, touch);
}

std::shared_ptr<DisplayObject> TouchProcessor::targetOf(const Contact& contact) const {
    const auto target = lockLive(contact.target);
    return target && target->stage() ? target : stage_.sharedAs<DisplayObject>();
}

std::shared_ptr<DisplayObject> TouchProcessor::objectAt(Point onStage) const {
    DisplayObject* hit = stage_.hitTest(onStage);
    return hit ? hit->sharedAs<DisplayObject>() : nullptr;
}

void TouchProcessor::dispatch(DisplayObject& receiver, const Touch& changed) const {
    std::vector touches{changed};
    for (const auto& [id, contact] : down_) {
        if (id == changed.id) continue;
        touches.push_back({id, TouchPhase::Stationary, contact.position, targetOf(contact)});
    }
    TouchEvent event(std::move(touches));
    receiver.dispatchEvent(event);
}

}  // namespace platform

#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Subscriber {
    Tie tie;
    DisplayObject* object;
};

/// Few objects listen for frames, so they are listed rather than searched for in the tree.
std::vector<Subscriber> subscribers;

}  // namespace

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    DisplayObject* hit = Rectangle{0, 0, width_, height_}.contains(local) ? Sprite::hitTest(local) : nullptr;
    return hit ? hit : this;
}

void Stage::subscribeToFrames(DisplayObject& object) {
    const auto isListed = [&](const Subscriber& subscriber) { return subscriber.tie.isTo(&object); };
    if (std::ranges::none_of(subscribers, isListed)) subscribers.push_back({object, &object});
}

void Stage::enterFrame(double seconds) {
    std::erase_if(subscribers, [](const Subscriber& subscriber) {
        return !subscriber.tie.holds() || !subscriber.object->hasEventListener(Event::ENTER_FRAME);
    });
    for (const auto& [tie, object] : std::vector(subscribers)) {
        if (tie.holds() && object->stage() == this) object->dispatchEventWith(Event::ENTER_FRAME, false, seconds);
    }
}

}  // namespace platform

/*
 * Holds listeners as shared entries and dispatches in two passes: it first collects the matching
 * entries along the bubbling path, then calls them. Listeners may therefore add or remove others,
 * or move objects in the tree, without disturbing the loop.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <string>

namespace platform {

struct EventDispatcher::Listening {
    Tie tie;
    std::string type;
    std::function<void(Event&)> listener;
};

void EventDispatcher::add(Tie tie, std::string_view type, std::function<void(Event&)> listener) {
    if (isDisposed()) return;
    // Besides the owner's earlier listener for this type, this sweeps out entries of any type
    // whose tie no longer holds. It must run before `tie` is moved from.
    std::erase_if(listeners_, [&](const auto& other) {
        return !other->tie.holds() || (other->type == type && other->tie.sharesOwnerWith(tie));
    });
    listeners_.push_back(std::make_shared<Listening>(std::move(tie), std::string(type), std::move(listener)));
    onListenerAdded(type);
}

void EventDispatcher::removeEventListener(const Disposable* owner, std::string_view type) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry->type == type && entry->tie.isTo(owner); });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(listeners_, [&](const auto& entry) { return type.empty() || entry->type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_,
                               [&](const auto& entry) { return entry->type == type && entry->tie.holds(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    struct Delivery {
        EventDispatcher* dispatcher;
        std::shared_ptr<Disposable> keepAlive;
        std::shared_ptr<Listening> entry;
    };
    std::vector<Delivery> deliveries;
    for (auto* stop = this; stop; stop = event.bubbles() ? stop->bubbleParent() : nullptr) {
        for (const auto& entry : stop->listeners_) {
            if (entry->type == event.type()) deliveries.push_back({stop, stop->weak_from_this().lock(), entry});
        }
    }
    if (deliveries.empty()) return;

    // A target with no matching listener of its own is in no delivery, yet `target_` points to it,
    // so it needs its own handle.
    const auto keepAlive = weak_from_this().lock();
    event.target_ = this;
    const EventDispatcher* reached = nullptr;
    for (const auto& delivery : deliveries) {
        // Stopping takes effect at the next dispatcher: if the first of two listeners on a child
        // stops the event, the second still runs, but the parent's do not.
        if (event.isStopped_ && delivery.dispatcher != reached) break;
        reached = delivery.dispatcher;
        delivery.entry->tie.call(delivery.entry->listener, event);
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::onDispose() {
    removeEventListeners();
}

}  // namespace platform

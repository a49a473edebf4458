#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/Events.h"
#include "platform/system/Disposable.h"

namespace platform {

/// Keeps listeners by event type. The listeners of a dispatch, and its bubbling path, are fixed when it starts.
class EventDispatcher : public Disposable {
public:
    /// `listener` takes nothing or an `Event&`; name the class to get more:
    /// `addEventListener<TouchEvent>(this, TouchEvent::TOUCH, [this](TouchEvent& event) { … })`.
    ///
    /// An owner has one listener per type here: its second replaces its first. Those with `Tie::none()` add up.
    template <class EventClass = Event, class Listener>
    void addEventListener(Tie tie, std::string_view type, Listener listener) {
        add(std::move(tie), type, [listener = std::move(listener)]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_invocable_v<Listener>) {
                listener();
            } else {
                listener(static_cast<EventClass&>(event));
            }
        });
    }

    void removeEventListener(const Disposable* owner, std::string_view type);
    /// Those of one type, or with no type all of them.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    void onDispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Listening;

    void add(Tie tie, std::string_view type, std::function<void(Event&)> listener);

    std::vector<std::shared_ptr<Listening>> listeners_;
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/system/Disposable.h"

namespace platform {

/// Calls its listeners in the order in which they connected. Those of an emission are fixed when it starts, and
/// a listener may connect, disconnect or destroy the signal.
template <class... Args>
class Signal {
public:
    void connect(Tie tie, std::function<void(Args...)> listener) {
        // The list is replaced, never changed, so that emitting need not copy it.
        auto slots = slots_ ? std::make_shared<std::vector<Slot>>(*slots_) : std::make_shared<std::vector<Slot>>();
        std::erase_if(*slots, [](const Slot& slot) { return !slot.tie.holds(); });
        slots->push_back({std::move(tie), std::move(listener)});
        slots_ = std::move(slots);
    }

    void disconnectAll() { slots_.reset(); }

    void emit(Args... args) const {
        const auto slots = slots_;
        if (!slots) return;
        for (const auto& slot : *slots) slot.tie.call(slot.listener, args...);
    }

private:
    struct Slot {
        Tie tie;
        std::function<void(Args...)> listener;
    };

    std::shared_ptr<const std::vector<Slot>> slots_;
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "reel/executor/Future.h"

namespace reel {

/// A future as its task sees it: with the means to complete it. A `shared_ptr` must own it.
class FutureTask final : public Future, public std::enable_shared_from_this<FutureTask> {
public:
    explicit FutureTask(OnCompleted onCompleted = {}) : Future(std::move(onCompleted)) {}

    void succeed(std::any value = {}) { shared_from_this()->onSuccess(std::move(value)); }
    void fail(const Failure& failure) { shared_from_this()->onFailure(failure); }

    /// Runs `function`. What it throws fails the future, or is passed on if the future is complete by then.
    template <class Function, class... Args>
    void monitor(Function&& function, Args&&... args) {
        try {
            std::invoke(function, std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            if (isComplete()) throw;
            fail(Failure(error.what()));
        }
    }

    /// Monitors `function`, then succeeds unless the future has completed meanwhile.
    template <class Function, class... Args>
    void succeedAfter(Function&& function, Args&&... args) {
        monitor(function, std::forward<Args>(args)...);
        if (!isComplete()) succeed();
    }

    /// Wraps `callback` in `monitor()`. An `active` wrapper does nothing once the future is complete.
    template <class Callback>
    auto monitoredCallback(Callback callback, bool active = true) {
        return [self = shared_from_this(), callback = std::move(callback), active](auto&&... args) {
            if (!active || !self->isComplete()) self->monitor(callback, std::forward<decltype(args)>(args)...);
        };
    }
};

using FutureTaskPtr = std::shared_ptr<FutureTask>;

}  // namespace reel

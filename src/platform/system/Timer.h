#pragma once

#include <functional>
#include <memory>

#include "platform/system/Disposable.h"

namespace platform {

/// Calls back on the frame thread, between frames, when the `Clock` says so. Pausing a scheduler or the
/// display does not hold it up. Keep it as a member: it stops when it is destroyed or its tie breaks.
class Timer {
public:
    /// A stopped timer. With `repeatCount` 0 it fires until it is stopped.
    Timer(Tie tie, double periodSeconds, std::function<void()> onTick, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// The first tick comes one period from now. Does nothing while it runs.
    void start();
    void stop();
    bool isRunning() const;

    /// A single call that nobody has to keep.
    static void once(Tie tie, double delaySeconds, std::function<void()> callback);

private:
    friend class MainQueue;
    struct State;

    /// Ticks every timer that is due, once.
    static void fireDue();
    /// Infinity while no timer runs.
    static double secondsUntilNext();

    std::shared_ptr<State> state_;
};

}  // namespace platform

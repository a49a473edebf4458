#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/system/Disposable.h"

namespace platform {

/// What the frame thread does between frames: timers, posted calls and the ends of background work.
class MainQueue {
public:
    /// Runs `callback` on the frame thread at the next `serve()`. Any thread may post.
    static void post(Tie tie, std::function<void()> callback);

    /// Runs `work` on a worker thread, then `onDone` on the frame thread. `onDone` is given a ready
    /// `std::future`, whose `get()` yields what `work` returned or throws what it threw.
    /// `work` runs even if the tie breaks, so it must own all that it touches.
    template <class Work, class OnDone>
    static void inBackground(Tie tie, Work work, OnDone onDone) {
        using Result = std::invoke_result_t<Work>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        auto outcome = std::make_shared<std::future<Result>>(task->get_future());
        submit(
            std::move(tie), [task] { (*task)(); },
            [outcome, onDone = std::move(onDone)]() mutable { onDone(std::move(*outcome)); });
    }

    /// Runs what is due now.
    static void serve();
    /// Sleeps until something is due, but no longer than `seconds` of real time.
    static void waitForWork(double seconds);
    /// Waits for the timers that fall due so soon, and serves them. Returns at once if there are none.
    static void serveTimersDueWithin(double seconds);
    /// Serves until no background work is left, whatever the clock says.
    static void finishBackgroundWork();

private:
    static void submit(Tie tie, std::function<void()> work, std::function<void()> onDone);
};

}  // namespace platform

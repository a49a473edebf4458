#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "reel/executor/FutureTask.h"

namespace reel {

/// Starts tasks on the frame thread, first come first served, and never from inside `submit()`.
///
/// A `shared_ptr` must own it. It keeps itself alive while it has tasks.
class Executor final : public std::enable_shared_from_this<Executor> {
public:
    using Succeed = std::function<void(std::any)>;
    using Fail = std::function<void(const Future::Failure&)>;
    /// A task completes its future itself, or calls one of two functions. Throwing fails it.
    using FutureShaped = std::function<void(const FutureTaskPtr&)>;
    using CallbackShaped = std::function<void(Succeed, Fail)>;
    using Task = std::variant<FutureShaped, CallbackShaped>;

    /// With 0 any number of tasks run at once.
    explicit Executor(int maxSimultaneous = 0) : maxSimultaneous_(maxSimultaneous) {}

    /// For each task that was started, as it completes.
    platform::Signal<Future&> succeeded, failed, completed;
    /// Once, when the executor is both shut down and idle.
    platform::Signal<Executor&> terminated;

    /// Throws after a shutdown.
    FuturePtr submit(Task task);
    std::vector<FuturePtr> submitAll(const std::vector<Task>& tasks);

    /// Accepts no more tasks; those that it has go on.
    void shutdown();
    /// Also cancels the tasks that have not started, and gives them back.
    std::vector<Task> shutdownNow();

    bool isShutdown() const { return isShutdown_; }
    bool isTerminated() const { return isTerminated_; }
    bool isIdle() const { return toRun_.empty() && runningCount_ == 0; }

private:
    struct ToRun {
        FutureTaskPtr future;
        Task task;
    };

    void scheduleTick();
    void runIfAvailable();
    /// False if the task threw.
    bool start(const ToRun& toRun);
    void onCompleted(Future& future);
    void terminateIfNecessary();

    int maxSimultaneous_;
    std::deque<ToRun> toRun_;
    int runningCount_ = 0;
    bool isTickScheduled_ = false;
    bool isShutdown_ = false;
    bool isTerminated_ = false;
};

}  // namespace reel

/*
 * Queues tasks and starts them from a timer tick, within a limit on how many run at once.
 * Submitting a task only queues it and schedules the tick; each completion of a started task frees
 * its slot, starts waiting tasks and checks for termination. The tick and the callback of a
 * started future both hold the executor, which keeps it alive between these steps.
 */
#include "reel/executor/Executor.h"

#include "platform/system/Timer.h"

namespace reel {

namespace {

constexpr double TICK_SECONDS = 0.001;

}  // namespace

FuturePtr Executor::submit(Task task) {
    if (isShutdown_) throw std::logic_error("Submission to a shutdown executor!");
    toRun_.push_back({std::make_shared<FutureTask>(), std::move(task)});
    scheduleTick();
    return toRun_.back().future;
}

std::vector<FuturePtr> Executor::submitAll(const std::vector<Task>& tasks) {
    std::vector<FuturePtr> futures;
    for (const auto& task : tasks) futures.push_back(submit(task));
    return futures;
}

void Executor::shutdown() {
    isShutdown_ = true;
    terminateIfNecessary();
}

std::vector<Executor::Task> Executor::shutdownNow() {
    isShutdown_ = true;
    std::vector<Task> cancelled;
    for (auto& [future, task] : std::exchange(toRun_, {})) {
        // These tasks never started, so `runningCount_` does not include them and must not be
        // lowered.
        future->onCancel();
        cancelled.push_back(std::move(task));
    }
    terminateIfNecessary();
    return cancelled;
}

void Executor::scheduleTick() {
    if (std::exchange(isTickScheduled_, true)) return;
    platform::Timer::once(platform::Tie::none(), TICK_SECONDS, [self = shared_from_this()] {
        // Cleared before any task runs, so that a task which submits another can schedule the next
        // tick.
        self->isTickScheduled_ = false;
        self->runIfAvailable();
        if (!self->toRun_.empty()) self->scheduleTick();
    });
}

void Executor::runIfAvailable() {
    while (!toRun_.empty() && (maxSimultaneous_ == 0 || runningCount_ < maxSimultaneous_)) {
        // Taken out of the queue before it starts, because the task may submit others or complete
        // at once, which enters this loop again. With a limit of 1 and two tasks queued, a first
        // task that completes at once brings the count back to 0, and the nested loop starts the
        // second.
        const auto next = std::move(toRun_.front());
        toRun_.pop_front();
        if (!start(next)) return;
    }
}

bool Executor::start(const ToRun& toRun) {
    const auto& future = toRun.future;
    // Counted before the task runs, since `onCompleted()` may count it down before the call
    // returns.
    ++runningCount_;
    future->onCompleted_ = [self = shared_from_this()](Future& done) { self->onCompleted(done); };

    bool hasReturned = false;
    future->monitor([&] {
        if (const auto* task = std::get_if<FutureShaped>(&toRun.task)) {
            (*task)(future);
        } else {
            std::get<CallbackShaped>(toRun.task)([future](std::any value) { future->succeed(std::move(value)); },
                                                 [future](const Future::Failure& failure) { future->fail(failure); });
        }
        // `monitor()` swallows an exception once it has failed the future, so only this flag tells
        // a throw from a normal return.
        hasReturned = true;
    });
    return hasReturned;
}

void Executor::onCompleted(Future& future) {
    (future.isSuccessful() ? succeeded : failed).emit(future);
    --runningCount_;
    completed.emit(future);
    runIfAvailable();
    terminateIfNecessary();
}

void Executor::terminateIfNecessary() {
    if (!isShutdown_ || isTerminated_ || !isIdle()) return;
    // Set before the signal, so a listener that calls `shutdown()` again does not emit it twice.
    isTerminated_ = true;
    terminated.emit(*this);
}

}  // namespace reel

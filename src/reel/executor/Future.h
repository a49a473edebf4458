#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/system/Signal.h"

namespace reel {

/// The outcome of a task: pending, and then succeeded, failed or cancelled, for good.
///
/// Its signals are emitted at that moment only. Connect right after submitting, which is before any task starts.
class Future {
public:
    using Failure = std::runtime_error;
    using OnCompleted = std::function<void(Future&)>;

    Future(const Future&) = delete;
    Future& operator=(const Future&) = delete;

    platform::Signal<const std::any&> succeeded;
    platform::Signal<const Failure&> failed;
    platform::Signal<> cancelled;
    platform::Signal<Future&> completed;  ///< after any of the other three

    bool isSuccessful() const { return state_ == State::Succeeded; }
    bool isFailure() const { return state_ == State::Failed; }
    bool isCancelled() const { return state_ == State::Cancelled; }
    bool isComplete() const { return state_ != State::Pending; }
    /// The success value, or a `Failure`; empty while pending.
    const std::any& result() const { return result_; }

protected:
    explicit Future(OnCompleted onCompleted) : onCompleted_(std::move(onCompleted)) {}
    ~Future() = default;

    /// These throw if the future is complete.
    void onSuccess(std::any value);
    void onFailure(const Failure& failure);
    void onCancel();

private:
    friend class Executor;

    enum class State { Pending, Failed, Succeeded, Cancelled };

    void complete(State state, std::any result);
    void emitOutcome();
    void emitCompletion();

    State state_ = State::Pending;
    std::any result_;
    OnCompleted onCompleted_;
};

using FuturePtr = std::shared_ptr<Future>;

}  // namespace reel

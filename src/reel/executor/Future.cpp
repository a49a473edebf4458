/*
 * Moves a future from pending to its one final state, then tells its listeners and last the
 * executor. State and result are stored before any signal, so listeners can already read both.
 */
#include "reel/executor/Future.h"

#include <utility>

namespace reel {

void Future::onSuccess(std::any value) {
    complete(State::Succeeded, std::move(value));
}

void Future::onFailure(const Failure& failure) {
    complete(State::Failed, failure);
}

void Future::onCancel() {
    complete(State::Cancelled, {});
}

void Future::complete(State state, std::any result) {
    if (isComplete()) throw std::logic_error("already completed");
    state_ = state;
    result_ = std::move(result);
    try {
        emitOutcome();
    } catch (...) {
        // Whatever a listener does, the executor must get its slot back.
        emitCompletion();
        throw;
    }
    emitCompletion();
}

void Future::emitOutcome() {
    if (isSuccessful()) succeeded.emit(result_);
    if (isFailure()) failed.emit(std::any_cast<const Failure&>(result_));
    if (isCancelled()) cancelled.emit();
}

void Future::emitCompletion() {
    // The field is emptied first, so the future stops holding the executor that the callback
    // captured once this call ends.
    const auto callback = std::exchange(onCompleted_, nullptr);
    completed.emit(*this);
    if (callback && !isCancelled()) callback(*this);
}

}  // namespace reel

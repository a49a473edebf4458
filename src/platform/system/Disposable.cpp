/*
 * Breaks callbacks' links through a shared anchor: a Disposable owns the anchor, which points back
 * at it, Ties watch it weakly, and dispose() drops it before onDispose() runs.
 */
#include "platform/system/Disposable.h"

namespace platform {

// A null owner leaves the anchor empty but still counts as an owner, so such a tie never holds,
// unlike none().
Tie::Tie(const Disposable* owner) : hasOwner_(true) {
    if (owner) anchor_ = owner->anchor_;
}

bool Tie::isTo(const Disposable* owner) const {
    const auto anchor = anchor_.lock();
    return anchor && *anchor == owner;
}

std::shared_ptr<const Disposable> Tie::lockOwner() const {
    const auto anchor = anchor_.lock();
    return anchor ? (*anchor)->weak_from_this().lock() : nullptr;
}

void Disposable::dispose() {
    if (isDisposed()) return;
    // Keeps a shared object alive should onDispose() drop the last other share in it.
    const auto keepAlive = weak_from_this().lock();
    // Dropped first, so that a dispose() called again from onDispose() returns at once.
    anchor_.reset();
    onDispose();
}

}  // namespace platform

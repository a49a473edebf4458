/*
 * Keeps animatables, tweens and delayed calls in one list and advances them in the order of that
 * list. Removal only marks an entry as over; a sweep drops the dead ones once no advance is
 * running, so callbacks may add, cancel or purge in the middle of one. An entry also dies when its
 * tie no longer holds or its animatable has left. When a tween gets going, it is settled which of
 * the tweens sharing a property keeps it.
 */
#include "platform/animation/Juggler.h"

#include <algorithm>

namespace platform {

/// One of the three: an animatable, a tween or a call.
struct Juggler::Entry {
    // Must stay the first member, because addEntry builds the entry from a tie alone.
    Tie tie;
    bool isOver = false;
    Animatable* object = nullptr;
    unsigned departuresWhenAdded = 0;
    std::unique_ptr<Tween> tween;
    std::function<void()> call;
    double delay = 0;
    double waited = 0;

    bool isLive() const { return !isOver && tie.holds() && (!object || object->departures() == departuresWhenAdded); }

    void advance(double seconds) {
        if (object) return object->advanceTime(seconds);
        if (tween) return tween->advance(seconds, isOver);
        waited += seconds;
        if (waited < delay) return;
        // Marked before the call, so that a callback which advances this juggler again does not
        // run itself twice.
        isOver = true;
        call();
    }
};

void Juggler::Handle::cancel() {
    // An empty handle, or one whose entry has been swept, finds nothing to lock and does nothing.
    if (const auto entry = entry_.lock()) entry->isOver = true;
}

Juggler::Entry& Juggler::addEntry(Tie tie) {
    // Entries live behind pointers, so the returned reference survives growth of the list.
    return *entries_.emplace_back(std::make_shared<Entry>(std::move(tie)));
}

void Juggler::addAnimatable(const Disposable* owner, Animatable* object) {
    if (!object || contains(object)) return;
    Entry& entry = addEntry(owner);
    entry.object = object;
    // If an object added at count 2 leaves, its count becomes 3 and this entry is dead. Adding it
    // again makes a new entry with 3, even while the old one awaits the sweep.
    entry.departuresWhenAdded = object->departures();
}

void Juggler::remove(const Animatable* object) {
    for (const auto& entry : entries_) entry->isOver |= object && entry->object == object;
}

bool Juggler::contains(const Animatable* object) const {
    return object &&
           std::ranges::any_of(entries_, [&](const auto& entry) { return entry->object == object && entry->isLive(); });
}

Tween& Juggler::addTween(const Disposable* target, DisplayObject* display, double seconds, Ease curve) {
    return *(addEntry(target).tween = std::make_unique<Tween>(target, display, seconds, curve));
}

void Juggler::removeTweens(const Disposable* target) {
    for (const auto& entry : entries_) entry->isOver |= entry->tween && entry->tie.isTo(target);
}

bool Juggler::containsTweens(const Disposable* target) const {
    return std::ranges::any_of(
        entries_, [&](const auto& entry) { return entry->tween && !entry->isOver && entry->tie.isTo(target); });
}

Juggler::Handle Juggler::delayCall(Tie tie, double seconds, std::function<void()> callback) {
    Entry& entry = addEntry(std::move(tie));
    entry.call = std::move(callback);
    entry.delay = seconds;
    return Handle(entries_.back());
}

void Juggler::removeCalls(const Disposable* owner) {
    for (const auto& entry : entries_) entry->isOver |= entry->call && entry->tie.isTo(owner);
}

// During an advance the sweep here does nothing, and the outermost advance clears the list when it
// ends.
void Juggler::purge() {
    for (const auto& entry : entries_) entry->isOver = true;
    sweep();
}

void Juggler::advanceTime(double seconds) {
    // A callback may drop the last outside pointer to this juggler; this one keeps it alive until
    // the sweep is done.
    const auto keepAlive = weak_from_this().lock();
    elapsed_ += seconds;
    // Entries are only marked during an advance, never erased, so the indices hold.
    ++advanceDepth_;
    // The count is taken once, so entries added by callbacks wait for the next advance. Indices
    // are used because such additions may move the vector's storage.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        const bool wasWaiting = entry.tween && !entry.tween->hasStarted();
        if (entry.isLive()) entry.tie.call([&] { entry.advance(seconds); });
        // Also runs when the tween finished within this same step, so earlier rivals let go of its
        // properties even then.
        if (wasWaiting && entry.tween->hasStarted()) settleRivals(i);
    }
    --advanceDepth_;
    sweep();
}

// List order is the order of making. If A and then B move the same x, A gives it up when B starts;
// if B is already running when A starts, A gives it up at once. A later tween still in its delay
// takes nothing yet.
void Juggler::settleRivals(std::size_t started) {
    Tween& tween = *entries_[started]->tween;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Tween* other = entries_[i]->tween.get();
        if (!other || i == started || entries_[i]->isOver) continue;
        if (i < started) {
            other->yieldTo(tween);
        } else if (other->hasStarted()) {
            tween.yieldTo(*other);
        }
    }
}

void Juggler::sweep() {
    if (advanceDepth_ > 0) return;
    // What the dead entries captured is let go only once the list is whole again: its destructors may come back here.
    std::vector<std::shared_ptr<Entry>> dead;
    for (auto& entry : entries_) {
        // Moving the pointer out leaves null behind, which is what the erase below looks for.
        if (!entry->isLive()) dead.push_back(std::move(entry));
    }
    if (!dead.empty()) std::erase(entries_, nullptr);
}

}  // namespace platform

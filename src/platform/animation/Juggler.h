#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/animation/Animatable.h"
#include "platform/animation/Tween.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// The scheduler: it advances tweens, delayed calls and animatables in the order in which they came.
///
/// It owns its tweens and calls but not its animatables, which leave when they are disposed or destroyed.
/// What is added during an advance starts with the next one. Jugglers nest. Of two tweens of one property,
/// the one made later drives it.
class Juggler final : public Disposable, public Animatable {
    struct Entry;

public:
    /// Lets a pending call be withdrawn. Dropping the handle does not.
    class Handle {
    public:
        Handle() = default;
        void cancel();

    private:
        friend class Juggler;
        explicit Handle(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
        std::weak_ptr<Entry> entry_;
    };

    /// `object` is both `Disposable` and `Animatable`. Adding it twice changes nothing.
    template <class Object>
    void add(Object* object) {
        addAnimatable(object, object);
    }
    template <class Object>
    void add(const std::shared_ptr<Object>& object) {
        add(object.get());
    }
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;

    /// A new tween of `target`, which is any `Disposable`. Do not keep the reference.
    template <class Target>
    Tween& tween(Target* target, double seconds, Ease curve = Ease::Linear) {
        if constexpr (std::is_base_of_v<DisplayObject, Target>) {
            return addTween(target, target, seconds, curve);
        } else {
            return addTween(target, nullptr, seconds, curve);
        }
    }
    template <class Target>
    Tween& tween(const std::shared_ptr<Target>& target, double seconds, Ease curve = Ease::Linear) {
        return tween(target.get(), seconds, curve);
    }
    /// They stop where they are, and do not complete.
    void removeTweens(const Disposable* target);
    bool containsTweens(const Disposable* target) const;

    Handle delayCall(Tie tie, double seconds, std::function<void()> callback);
    void removeCalls(const Disposable* owner);

    /// Drops everything.
    void purge();
    void advanceTime(double seconds) override;
    /// All the time that it has been advanced by.
    double elapsedTime() const { return elapsed_; }

private:
    void onDispose() override { purge(); }
    void addAnimatable(const Disposable* owner, Animatable* object);
    Tween& addTween(const Disposable* target, DisplayObject* display, double seconds, Ease curve);
    Entry& addEntry(Tie tie);
    /// The tween at `started` has just begun: of two tweens of one property, the one made later keeps it.
    void settleRivals(std::size_t started);
    void sweep();

    std::vector<std::shared_ptr<Entry>> entries_;
    double elapsed_ = 0;
    int advanceDepth_ = 0;
};

}  // namespace platform

#pragma once

#include <memory>
#include <utility>

namespace platform {

class Disposable;

/// A callback's link to the object it works on. It breaks when that owner is disposed or destroyed.
///
/// Everything that calls back later takes a Tie first, and an owner converts to one by itself:
/// `juggler.delayCall(this, 0.5, [this] { explode(); })`. That also works inside a constructor.
class Tie {
public:
    Tie(const Disposable* owner);
    Tie(const Disposable& owner) : Tie(&owner) {}
    template <class Owner>
    Tie(const std::shared_ptr<Owner>& owner) : Tie(owner.get()) {}

    /// For a callback that captures nothing that could go away.
    static Tie none() { return {}; }

    bool holds() const { return !hasOwner_ || !anchor_.expired(); }
    bool isTo(const Disposable* owner) const;
    bool sharesOwnerWith(const Tie& other) const {
        return !anchor_.expired() && anchor_.lock() == other.anchor_.lock();
    }

    /// Runs `callback` if the tie holds, keeping the owner alive meanwhile. Tells whether it ran.
    template <class Callback, class... Args>
    bool call(Callback&& callback, Args&&... args) const {
        if (!holds()) return false;
        const auto keepAlive = lockOwner();
        std::forward<Callback>(callback)(std::forward<Args>(args)...);
        return true;
    }

    /// Wraps `callback` so that it does nothing once the tie is broken.
    template <class Callback>
    auto guard(Callback callback) const {
        return [tie = *this, callback = std::move(callback)](auto&&... args) {
            tie.call(callback, std::forward<decltype(args)>(args)...);
        };
    }

private:
    Tie() = default;
    std::shared_ptr<const Disposable> lockOwner() const;

    std::weak_ptr<const Disposable* const> anchor_;
    bool hasOwner_ = false;
};

/// The base of everything that can be told to let go of what it holds while others still point at it.
///
/// After `dispose()` the object stays valid, and says that it is disposed, until its last owner drops it.
/// Its tweens, delayed calls and listeners never run again.
class Disposable : public std::enable_shared_from_this<Disposable> {
public:
    Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable() = default;

    /// Runs `onDispose()` the first time, and nothing after that.
    void dispose();
    bool isDisposed() const { return !anchor_; }

    /// A share in this object; null inside its constructor, or when no `shared_ptr` owns it.
    template <class Self>
    std::shared_ptr<Self> sharedAs() {
        return std::static_pointer_cast<Self>(weak_from_this().lock());
    }

protected:
    /// Releases what this class holds, then calls its base's version. Destruction does not call it.
    virtual void onDispose() {}

private:
    friend class Tie;
    std::shared_ptr<const Disposable* const> anchor_ = std::make_shared<const Disposable* const>(this);
};

/// The object behind `reference`, or null if it is gone or disposed.
template <class T>
std::shared_ptr<T> lockLive(const std::weak_ptr<T>& reference) {
    auto object = reference.lock();
    return object && !object->isDisposed() ? object : nullptr;
}

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/Easing.h"
#include "platform/system/Disposable.h"

namespace platform {

class DisplayObject;

/// Changes properties of one target over time. A `Juggler` makes and owns it; describe it in one expression:
///
///     juggler.tween(star, 0.25, Ease::OutBack).delay(0.1).scale(1).alpha(1).onComplete(this, [this] { shine(); });
///
/// It reads its start values when its delay ends, and dies with its target. Of two tweens of one property
/// in one juggler the later made wins: once both have started, the earlier lets go of that property for good.
class Tween {
public:
    Tween(Tie target, DisplayObject* display, double seconds, Ease curve);

    Tween& delay(double seconds);

    // These need a display object as the target.
    Tween& x(double to);
    Tween& y(double to);
    Tween& moveTo(double toX, double toY) { return x(toX).y(toY); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    /// Not the short way round: from 0 to 4π is two turns.
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& width(double to);
    Tween& height(double to);

    /// Any number that lives as long as the target, such as one of its members.
    Tween& value(double& field, double to);
    Tween& value(std::function<double()> get, std::function<void(double)> set, double to);

    Tween& onUpdate(Tie tie, std::function<void()> callback);
    Tween& onComplete(Tie tie, std::function<void()> callback);

private:
    friend class Juggler;

    /// What a property is, so that two tweens of it can be told apart from two of different ones.
    struct Key {
        const void* owner = nullptr;  ///< null: a pair of functions, which no other tween is known to share
        void (DisplayObject::*setter)(double) = nullptr;
        bool operator==(const Key&) const = default;
    };

    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double to;
        double from = 0;
        Key key;
    };

    Tween& displayValue(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to);
    Tween& addProperty(Property property);
    bool hasStarted() const { return hasStarted_; }
    /// Leaves to `later` what both of them change.
    void yieldTo(const Tween& later);
    /// `isOver` is the scheduler's mark: a callback may set it to cancel the rest, and the end sets it too.
    void advance(double seconds, bool& isOver);

    Tie target_;
    DisplayObject* display_;
    double duration_;
    Ease curve_;
    double elapsed_ = 0;  ///< negative during the delay
    bool hasStarted_ = false;
    std::vector<Property> properties_;
    std::function<void()> onUpdate_, onComplete_;
};

}  // namespace platform

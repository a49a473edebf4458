/*
 * Moves a set of properties from their current values to given targets along an easing curve. The
 * chained setters only record what to change; the start values are read in the first advance past
 * the delay. Each later advance writes the eased values, then runs the update callback and, at the
 * end, the completion callback. Properties carry a key by which a later tween can take them over.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {

/// A tween of no length still takes this long, so that its progress is never a division by zero.
constexpr double SHORTEST_SECONDS = 1e-4;

}  // namespace

Tween::Tween(Tie target, DisplayObject* display, double seconds, Ease curve)
    : target_(std::move(target)),
      display_(display),
      duration_(seconds > SHORTEST_SECONDS ? seconds : SHORTEST_SECONDS),
      curve_(curve) {}

Tween& Tween::delay(double seconds) {
    // The delay is negative elapsed time, so no time is lost at its end: a delay of 0.1 advanced
    // by 0.15 starts 0.05 into the change. Calling this on a running tween would set its clock
    // back.
    elapsed_ = seconds > 0 ? -seconds : 0;
    return *this;
}

Tween& Tween::x(double to) {
    return displayValue(&DisplayObject::x, &DisplayObject::setX, to);
}
Tween& Tween::y(double to) {
    return displayValue(&DisplayObject::y, &DisplayObject::setY, to);
}
Tween& Tween::scaleX(double to) {
    return displayValue(&DisplayObject::scaleX, &DisplayObject::setScaleX, to);
}
Tween& Tween::scaleY(double to) {
    return displayValue(&DisplayObject::scaleY, &DisplayObject::setScaleY, to);
}
Tween& Tween::rotation(double to) {
    return displayValue(&DisplayObject::rotation, &DisplayObject::setRotation, to);
}
Tween& Tween::alpha(double to) {
    return displayValue(&DisplayObject::alpha, &DisplayObject::setAlpha, to);
}
Tween& Tween::width(double to) {
    return displayValue(&DisplayObject::width, &DisplayObject::setWidth, to);
}
Tween& Tween::height(double to) {
    return displayValue(&DisplayObject::height, &DisplayObject::setHeight, to);
}

Tween& Tween::displayValue(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to) {
    // A target that is already gone makes the call a no-op, so a chained description can still be
    // finished.
    if (!target_.holds()) return *this;
    if (!display_) throw std::logic_error("The tween's target is no display object");
    // The key is the object with its setter, so width and scaleX count as different properties
    // although both may be tweened on one object.
    return addProperty({std::bind_front(get, display_), std::bind_front(set, display_), to, 0, {display_, set}});
}

// The field is held by reference and its address is the key, so it must not die before the target.
Tween& Tween::value(double& field, double to) {
    return addProperty({[&field] { return field; }, [&field](double value) { field = value; }, to, 0, {&field}});
}

// Has no key, so this property is never given up to another tween.
Tween& Tween::value(std::function<double()> get, std::function<void(double)> set, double to) {
    return addProperty({std::move(get), std::move(set), to});
}

Tween& Tween::addProperty(Property property) {
    properties_.push_back(std::move(property));
    return *this;
}

// A tween that loses all its properties still runs its full time and calls its callbacks.
void Tween::yieldTo(const Tween& later) {
    std::erase_if(properties_, [&](const Property& property) {
        const auto& taken = later.properties_;
        return property.key.owner && std::ranges::find(taken, property.key, &Property::key) != taken.end();
    });
}

Tween& Tween::onUpdate(Tie tie, std::function<void()> callback) {
    onUpdate_ = tie.guard(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(Tie tie, std::function<void()> callback) {
    onComplete_ = tie.guard(std::move(callback));
    return *this;
}

void Tween::advance(double seconds, bool& isOver) {
    const auto isCancelled = [&] { return isOver || !target_.holds(); };
    elapsed_ += seconds;
    // Exactly 0 still counts as waiting, so an advance by 0 does not start a tween.
    if (elapsed_ <= 0) return;

    if (!std::exchange(hasStarted_, true)) {
        // Read once, so whatever moved the target during the delay is taken into account.
        for (auto& property : properties_) property.from = property.get();
    }

    const double progress = ease(curve_, elapsed_ / duration_);
    // Halfway through Ease::In progress is 0.125, so going from 100 to 200 writes 112.5. Past the
    // end it is 1 and the exact target is written. Curves that overshoot leave the range between
    // the two values for a while.
    for (const auto& property : properties_) property.set(std::lerp(property.from, property.to, progress));
    if (onUpdate_ && !isCancelled()) onUpdate_();
    // The update callback may have cancelled the tween or ended its target, in which case it does
    // not complete.
    if (elapsed_ < duration_ || isCancelled()) return;

    // Set before the callback, so that code in there already finds this tween gone and can start
    // the next one.
    isOver = true;
    if (onComplete_) onComplete_();
}

}  // namespace platform

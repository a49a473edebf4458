/*
 * Turns touches into button states, and a completed press into a `TRIGGERED` event. `onTouch()`
 * follows the touch through its phases and picks a state, and `setState()` gives that state its
 * texture, scale and opacity. The event is sent only if the touch ends while the button is down,
 * was not cancelled and the pressed spot is still exposed. Face and label share one inner sprite,
 * so they shrink and fade together.
 */
#include "platform/display/Button.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {

constexpr double DEFAULT_ALPHA_WHEN_DISABLED = 0.5;
/// How far a pressing finger may slide off the button and still trigger it, in stage pixels.
constexpr double MAX_SLIDE = 50;

}  // namespace

Button::Button(TexturePtr upState, const std::string& text, TexturePtr downState, TexturePtr overState,
               TexturePtr disabledState)
    : upState_(std::move(upState)),
      downState_(std::move(downState)),
      overState_(std::move(overState)),
      disabledState_(std::move(disabledState)),
      contents_(emplaceChild<Sprite>()),
      face_(contents_->emplaceChild<Image>(upState_)),
      alphaWhenDisabled_(disabledState_ ? 1 : DEFAULT_ALPHA_WHEN_DISABLED) {
    // A press shrinks the contents about their middle.
    contents_->alignPivot();
    // The pivot now lies in the middle, so the position has to as well, or the contents would be
    // shifted by half their size.
    contents_->setPosition(face_->area().center());
    // `isExposed()` expects a hit test to yield the button itself, not the face or label inside
    // it.
    setTouchGroup(true);
    setText(text);
    addEventListener<TouchEvent>(contents_, TouchEvent::TOUCH, [this](const TouchEvent& event) { onTouch(event); });
}

void Button::setState(ButtonState state) {
    state_ = state;
    const TexturePtr& texture = state == ButtonState::Down       ? downState_
                                : state == ButtonState::Over     ? overState_
                                : state == ButtonState::Disabled ? disabledState_
                                                                 : upState_;
    // A state without a texture of its own shows the up texture.
    face_->setTexture(texture ? texture : upState_);
    contents_->setScale(state == ButtonState::Down ? scaleWhenDown_ : 1);
    contents_->setAlpha(state == ButtonState::Disabled ? alphaWhenDisabled_ : 1);
}

void Button::setEnabled(bool enabled) {
    // Without this, enabling an enabled button again would undo a press in progress.
    if (isEnabled_ == enabled) return;
    isEnabled_ = enabled;
    setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

std::string Button::text() const {
    return label_ ? label_->text() : "";
}

void Button::setText(const std::string& text) {
    // Once made, the label stays, even for an empty text. Until there is some text, none is made.
    if (label_) return label_->setText(text);
    if (text.empty()) return;
    label_ = contents_->emplaceChild<TextField>(upState_->width(), upState_->height(), text);
    label_->setAutoScale(true);
}

void Button::onRemovedFromStage() {
    isHeld_ = false;
    // A press does not survive removal, so the button is up when it comes back. A disabled one
    // keeps its look.
    if (isEnabled_ && state_ != ButtonState::Up) setState(ButtonState::Up);
}

/// While a finger rests on the button, another finger or a timer may close its window or open one over it.
bool Button::isExposed() const {
    return stage() && stage()->hitTest(localToGlobal(pressedAt_)) == this;
}

void Button::onTouch(const TouchEvent& event) {
    if (!isEnabled_) return;
    const Touch* touch = event.getTouch(*this);
    // The event holds no touch on this button, so neither hover nor press remains.
    if (!touch) return setState(ButtonState::Up);

    switch (touch->phase) {
        case TouchPhase::Hover: return setState(ButtonState::Over);
        case TouchPhase::Began:
            isHeld_ = true;
            // Kept in the button's own coordinates, so that `isExposed()` tests the same spot even
            // if the button has moved since.
            pressedAt_ = globalToLocal(touch->global);
            return setState(ButtonState::Down);
        case TouchPhase::Moved: {
            // Bounds from x = 100 to 200 accept a finger from 50 to 250. A finger that slides back
            // in presses the button again, as long as `isHeld_` is set.
            const bool isNear = getBounds(nullptr).inflated(MAX_SLIDE, MAX_SLIDE).contains(touch->global);
            return setState(isHeld_ && isNear ? ButtonState::Down : ButtonState::Up);
        }
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: {
            // Must be read before `setState()` below overwrites the state.
            const bool isPressed = state_ == ButtonState::Down && !touch->isCancelled;
            isHeld_ = false;
            setState(ButtonState::Up);
            // Comes last, so that listeners find the button already released.
            if (isPressed && isExposed()) dispatchEventWith(Event::TRIGGERED, true);
        }
    }
}

}  // namespace platform

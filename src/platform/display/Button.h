#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

class Image;
class TextField;

enum class ButtonState { Up, Down, Over, Disabled };

/// One texture for each state and an optional label. A press that is released on it dispatches a
/// bubbling `Event::TRIGGERED`, unless it has been covered or hidden meanwhile. A state without a texture shows the up
/// texture.
class Button : public Sprite {
public:
    /// Throws `std::invalid_argument` without an up texture.
    explicit Button(TexturePtr upState, const std::string& text = {}, TexturePtr downState = nullptr,
                    TexturePtr overState = nullptr, TexturePtr disabledState = nullptr);

    ButtonState state() const { return state_; }
    virtual void setState(ButtonState state);
    bool enabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double alpha) { alphaWhenDisabled_ = alpha; }

    std::string text() const;
    void setText(const std::string& text);
    /// The label; null until there has been a text.
    const std::shared_ptr<TextField>& textField() const { return label_; }

    const TexturePtr& upState() const { return upState_; }
    const TexturePtr& downState() const { return downState_; }
    const TexturePtr& overState() const { return overState_; }
    const TexturePtr& disabledState() const { return disabledState_; }

protected:
    void onRemovedFromStage() override;

private:
    bool isExposed() const;
    void onTouch(const TouchEvent& event);

    TexturePtr upState_, downState_, overState_, disabledState_;
    SpritePtr contents_;
    std::shared_ptr<Image> face_;
    std::shared_ptr<TextField> label_;
    ButtonState state_ = ButtonState::Up;
    bool isEnabled_ = true;
    bool isHeld_ = false;
    Point pressedAt_;  ///< in the button's own space
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_;
};

}  // namespace platform

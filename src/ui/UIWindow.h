#pragma once

#include "ui/Controls.h"
#include "ui/Direction.h"

namespace korvath {

/// The base of every window: a sprite that is filled from its symbol once, and then slides on and off the stage.
///
/// Windows are shown and hidden through `UIController`, which keeps their stack. They rest at the origin.
class UIWindow : public platform::Sprite {
public:
    /// Finds the controls. Called once, after the symbol has been built into the window.
    virtual void init();
    /// Refreshes the window from the game's state. Follows every `show`.
    virtual void update() {}
    virtual void show();
    virtual void hide();
    virtual void onHideComplete();
    virtual void onBtnX();

    /// From `show` until `hide` starts.
    bool isOnScreen() const { return isOnScreen_; }

protected:
    static constexpr double SLIDE_TIME = 0.15;  ///< s

    void leaveScreen() { isOnScreen_ = false; }

    ButtonPtr btnX;  ///< null if the window has no close button
    Direction hideDirection = Direction::Down;
    Direction showDirection = Direction::Up;

private:
    bool isOnScreen_ = false;
};

}  // namespace korvath

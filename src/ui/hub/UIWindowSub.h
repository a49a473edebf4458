#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// A window that lives inside the hub instead of on the window stack.
class UIWindowSub : public UIWindow {
public:
    /// Takes `clip` out of the hub and wraps it.
    explicit UIWindowSub(platform::SpritePtr clip);

    /// No slide: the hub takes the sub-window away at once.
    void hide() override { leaveScreen(); }
    void onHideComplete() override {}
    /// The hub's back button was pressed while this sub-window was shown.
    virtual void onBtnBack();

    /// It was opened from the main menu, to which Back returns.
    bool fromMain = false;

protected:
    platform::SpritePtr mc;
};

}  // namespace korvath

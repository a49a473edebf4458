#pragma once

#include "ui/UIWindow.h"

namespace korvath {

class UISoundControl;

/// The two volumes. In a level it is also the pause menu, which offers to go on or to give up.
class UIOptions final : public UIWindow {
public:
    void init() override;
    void show() override;
    /// Saves, closes, and lets a paused level go on.
    void onBtnX() override;

private:
    void onBtnAbort();

    ButtonPtr btnOk;
    ButtonPtr btnContinue;
    ButtonPtr btnAbort;
    std::shared_ptr<UISoundControl> volumeFx;
    std::shared_ptr<UISoundControl> volumeMusic;
};

}  // namespace korvath

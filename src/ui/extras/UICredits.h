#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// Who made the game, what it borrows from others, and its version.
class UICredits final : public UIWindow {
public:
    void init() override;

private:
    void addVersionLabel();
};

}  // namespace korvath

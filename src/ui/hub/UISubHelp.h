#pragma once

#include "ui/hub/UIWindowSub.h"

namespace korvath {

/// The hub's page on how to play, with the controls of this kind of device.
class UISubHelp final : public UIWindowSub {
public:
    using UIWindowSub::UIWindowSub;

    void show() override;
};

}  // namespace korvath

#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// The congratulations, shown over the results the first time the last mission is won.
class UIEndGame final : public UIWindow {
public:
    void init() override;
};

}  // namespace korvath

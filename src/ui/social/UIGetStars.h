#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// The ways to earn stars besides playing: inviting friends, and one shared post a day.
class UIGetStars final : public UIWindow {
public:
    void init() override;
    void show() override;

private:
    static void offerPost();
    static void postConfirmed();
};

}  // namespace korvath

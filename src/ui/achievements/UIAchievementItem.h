#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

class Achievement;

/// One entry of the list of achievements: its icon, its title and what earns it.
class UIAchievementItem final : public platform::Sprite {
public:
    explicit UIAchievementItem(const Achievement& shown);

    void refreshIcon();

    /// Owned by the achievement controller, which outlives every window.
    const Achievement& achievement;
};

}  // namespace korvath

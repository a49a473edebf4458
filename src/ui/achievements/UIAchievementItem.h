#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

class Achievement;

/// One entry of the list of achievements: its icon, its title and what earns it.
class UIAchievementItem final : public platform::Sprite {
public:
    explicit UIAchievementItem(const Achievement& shown);

    /// Looked up each time, since resetting the profile replaces all achievements.
    const Achievement& achievement() const;
    void refreshIcon();

private:
    std::string id_;
};

}  // namespace korvath

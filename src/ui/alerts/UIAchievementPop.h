#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

class Achievement;

/// The strip that announces an achievement: it slides in at the left edge, rests, slides out and disposes of itself.
class UIAchievementPop final : public platform::Sprite {
public:
    /// Puts a new strip at the top of `container` and pushes the older ones down.
    static void showIn(platform::Sprite& container, const Achievement& achievement);

    explicit UIAchievementPop(const Achievement& achievement);

private:
    static constexpr double showTime = 0.4;  ///< s
    static constexpr double stillTime = 2;   ///< s
    static constexpr double hideTime = 0.3;  ///< s
};

}  // namespace korvath

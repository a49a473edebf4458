#pragma once

#include <string_view>

namespace korvath {

/// An achievement. Its texts and its icon are named after the id.
struct AchievementRow {
    std::string_view id;
};

/// A tip that a companion speaks during a mission.
struct TutorialRow {
    std::string_view id;
    std::string_view charName;  ///< the speaker
    std::string_view message;   ///< text id
};

/// A post that the player may share. Its texts and its picture are named after the id.
struct PostRow {
    std::string_view id = "default";
    std::string_view link;
};

}  // namespace korvath

#pragma once

#include <string_view>

namespace korvath {

/// How the hero room presents one level of a character. The id is the character's id, "_" and the level's last digit.
struct SkillRow {
    std::string_view id = "default";
    int icon = 1;                                      ///< the id's digit; picks an icon when `iconName` is empty
    std::string_view iconName;                         ///< an image of the interface library
    std::string_view desc = "SKILL_DESCRIPTION_NONE";  ///< text id
};

}  // namespace korvath

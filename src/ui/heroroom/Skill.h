#pragma once

#include <vector>

#include "ui/Controls.h"

namespace korvath {

struct SkillRow;

/// The icon of what one level brings a character, centred on its origin. A press sends a bubbling
/// `UIController::UIEVENT_SKILL_BUTTON_TRIGGERED` with the description, a `std::string`.
class Skill final : public platform::Sprite {
public:
    /// The interface library's skill pictures, among which a row that names none finds its own.
    static inline std::vector<std::string> iconsList;

    explicit Skill(const SkillRow& row);

    /// The character has reached this skill's level. Other skills are dimmed.
    bool active() const { return isActive_; }
    void setActive(bool isActive);

    const std::string charName;
    const std::string description;
    const ButtonPtr icon;

private:
    std::string symbolFor(const SkillRow& row) const;

    bool isActive_ = true;
};

}  // namespace korvath

#pragma once

#include "ui/Controls.h"

namespace korvath {

/// A character's portrait, standing on its bottom left corner. A press sends a bubbling
/// `UIController::UIEVENT_HERO_PORTRAIT_TRIGGERED` with the character's id, a `std::string`.
class UICharItem final : public platform::Sprite {
public:
    explicit UICharItem(std::string characterId, bool withText = true);

    /// The frame around the chosen portrait. It stands on the same corner.
    static platform::SpritePtr createSelectionMark();

    void update();

    const std::string charName;

private:
    TextFieldPtr tfName;
    TextFieldPtr tfLevel;
};

}  // namespace korvath

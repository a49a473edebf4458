#pragma once

#include <cstdint>

#include "ui/Controls.h"
#include "ui/Direction.h"

namespace korvath {

/// A word that springs up, flies off and disposes of itself.
class UITextPop final : public platform::Sprite {
public:
    /// As messages, these stand for a random cry of pain or of joy.
    static constexpr std::string_view BADMESSAGE = "BAD_MESSAGE";
    static constexpr std::string_view GOODMESSAGE = "GOOD_MESSAGE";

    /// `message` is a text id or a text. Only the whole seconds of `flyOutSeconds` count.
    UITextPop(std::string_view message, Direction direction, std::uint32_t color, double flyOutSeconds,
              std::string_view font, double fontSize);

private:
    void springUp();
    void flyOut();

    TextFieldPtr text_;
    Direction dir;
    int flyOutTime;  ///< s
};

}  // namespace korvath

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace korvath {

/// How one text placeholder or button of a window looks. It is found by the child's instance name.
struct StyleEntry {
    struct Alignment {
        platform::HAlign horizontal;
        platform::VAlign vertical;
    };

    std::string_view id;
    std::string_view text;           ///< a text id; the art's stand-ins ("0", "00") name none and show nothing
    std::optional<Alignment> align;  ///< else left in a text field and centred on a button
    double size = 40;
    std::string_view font = "default";  ///< a family; the font made for `size` is used if there is one
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;

    // Text fields only.
    bool autoScale = false;
    platform::AutoSize autoSize = platform::AutoSize::None;
    std::optional<double> width, height;  ///< else the placeholder's
    double x = 0, y = 0;

    // Buttons only.
    double scaleWhenDown = 0.97;
    std::optional<double> alphaWhenDisabled;

    // The first of these that is given applies. VQUtils describes their forms.
    std::string_view blur, glow, shadow;

    /// The registered font that suits `font` and `size` best.
    std::string fontName() const;
    /// Null if the entry has none.
    std::shared_ptr<platform::BlurFilter> makeFilter() const;
};

}  // namespace korvath

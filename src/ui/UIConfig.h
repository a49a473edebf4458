#pragma once

#include <string_view>
#include <vector>

#include "ui/StyleEntry.h"

namespace korvath {

/// The entries of everything that is built from one movie symbol.
struct SymbolStyles {
    std::string_view symbol;
    std::vector<StyleEntry> entries;
};

using StyleTable = std::vector<SymbolStyles>;

/// The styles of all windows, and the names by which their art marks its working parts.
class UIConfig {
public:
    UIConfig() = delete;

    static const StyleTable UIXML;
    /// For a text field without an entry.
    static constexpr StyleEntry TEXT_DEFAULT_XML{
        .id = "i_tf", .text = "NO TXT", .autoSize = platform::AutoSize::BothDirections};

    static constexpr std::string_view FONT_DEFAULT_FACE = StyleEntry{}.font;
    static constexpr double FONT_DEFAULT_SIZE = StyleEntry{}.size;
    /// For a family that is not registered.
    static constexpr std::string_view FONT_ANTICRIZ = "minifont";

    static constexpr std::string_view SCENE_ITEM_SUFF_TEXT = "txt_";
    static constexpr std::string_view SCENE_ITEM_SUFF_BTN = "btn_";
    static constexpr std::string_view SCENE_ITEM_SUFF_MASK = "mask_";
    static constexpr std::string_view SCENE_ITEM_SUFF_MASKPIXEL = "mask_pixel_";
    static constexpr std::string_view SCENE_ITEM_TEXTFIELD_NAME = "i_tf";
    static constexpr std::string_view SCENE_DEFAULT_CONTAINER = "mc_graphics";

    /// A cell of the hero room's grid of skills, in design pixels.
    static constexpr double UI_SKILL_ICON_SIZE = 105;
};

}  // namespace korvath

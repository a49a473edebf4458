/*
 * Builds a text field from a placeholder's bounds and a style entry, putting in defaults where
 * either is null, and picks the registered bitmap font that suits the style.
 */
#include "ui/TextFieldQZ.h"

#include <fmt/format.h>

#include "platform/display/BitmapFont.h"
#include "ui/UIConfig.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

constexpr platform::Rectangle AREA_WITHOUT_PLACEHOLDER{0, 0, 100, 30};

}  // namespace

TextFieldQZ::TextFieldQZ(const platform::DisplayObject* placeholder, const StyleEntry* entry)
    : TextFieldQZ(placeholder ? placeholder->bounds() : AREA_WITHOUT_PLACEHOLDER,
                  entry ? *entry : UIConfig::TEXT_DEFAULT_XML) {}

// The base class gets the translated text, while `localeId_` keeps the untranslated id.
TextFieldQZ::TextFieldQZ(platform::Rectangle area, const StyleEntry& style)
    : TextField(style.width.value_or(area.width), style.height.value_or(area.height), Locale::translate(style.text),
                style.fontName(), style.size, style.color),
      localeId_(style.text) {
    const auto align = style.align.value_or(StyleEntry::Alignment{platform::HAlign::Left, platform::VAlign::Center});
    setTouchable(false);
    setHAlign(align.horizontal);
    setVAlign(align.vertical);
    setAlpha(style.alpha);
    setAutoScale(style.autoScale);
    setAutoSize(style.autoSize);
    // The position comes from the style alone; the placeholder gives at most the size.
    setPosition(style.x, style.y);
    setFilter(style.makeFilter());
}

std::string TextFieldQZ::getBestRegisteredFont(std::string_view name, double size) {
    // fmt writes a whole double without decimals, so "default" at 20 looks up "default20", and at
    // 20.5 "default20.5".
    if (auto sized = fmt::format("{}{}", name, size); platform::BitmapFont::find(sized)) return sized;
    return std::string(platform::BitmapFont::find(name) ? name : UIConfig::FONT_ANTICRIZ);
}

void TextFieldQZ::onDispose() {
    setFilter(nullptr);
    TextField::onDispose();
}

}  // namespace korvath

/*
 * Builds a button whose translated label, font, colours and press behaviour come from a style
 * entry, and adjusts its scale as its state changes. The label may be absent, so each access to it
 * is preceded by a check.
 */
#include "ui/ButtonQZ.h"

#include "ui/StyleEntry.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

constexpr double HOVER_SCALE = 1.01;

}  // namespace

ButtonQZ::ButtonQZ(platform::TexturePtr upState, const StyleEntry* entry, platform::TexturePtr downState,
                   platform::TexturePtr overState, platform::TexturePtr disabledState)
    : Button(std::move(upState), entry ? Locale::translate(entry->text) : "", std::move(downState),
             std::move(overState), std::move(disabledState)) {
    // Without an entry the defaults of StyleEntry apply, so the code below needs no null checks.
    const auto style = entry ? *entry : StyleEntry{};
    localeId_ = style.text;
    setScaleWhenDown(style.scaleWhenDown);
    if (style.alphaWhenDisabled) setAlphaWhenDisabled(*style.alphaWhenDisabled);
    if (textField()) styleLabel(style);
}

void ButtonQZ::setState(platform::ButtonState state) {
    // The base class goes first, so that the scales set below have the last word. Other states
    // keep the scale it chose.
    Button::setState(state);
    if (state == platform::ButtonState::Up) setScale(1);
    if (state == platform::ButtonState::Over) setScale(HOVER_SCALE);
}

std::shared_ptr<platform::BlurFilter> ButtonQZ::filterText() const {
    return textField() ? textField()->filter() : nullptr;
}

void ButtonQZ::setFilterText(std::shared_ptr<platform::BlurFilter> filter) {
    if (textField()) textField()->setFilter(std::move(filter));
}

void ButtonQZ::styleLabel(const StyleEntry& style) {
    const auto align = style.align.value_or(StyleEntry::Alignment{platform::HAlign::Center, platform::VAlign::Center});
    auto& label = *textField();
    label.setFontSize(style.size);
    label.setFontName(style.fontName());
    label.setColor(style.color);
    label.setHAlign(align.horizontal);
    label.setVAlign(align.vertical);
    label.setAlpha(style.alpha);
    label.setFilter(style.makeFilter());
}

void ButtonQZ::onDispose() {
    // The filter is taken off while the label can still be reached, before the base class disposes
    // of the button.
    setFilterText(nullptr);
    Button::onDispose();
}

}  // namespace korvath

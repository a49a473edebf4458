#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"

namespace korvath {

struct StyleEntry;

/// A button that takes its label and its feel from the style table, and swells a little under the mouse.
class ButtonQZ final : public platform::Button {
public:
    /// All but `upState` may be null.
    ButtonQZ(platform::TexturePtr upState, const StyleEntry* entry, platform::TexturePtr downState = nullptr,
             platform::TexturePtr overState = nullptr, platform::TexturePtr disabledState = nullptr);

    const std::string& localeId() const { return localeId_; }

    /// Entering the up or the hovered state also replaces the button's scale.
    void setState(platform::ButtonState state) override;

    /// The label's filter. A button without a label has none and takes none.
    std::shared_ptr<platform::BlurFilter> filterText() const;
    void setFilterText(std::shared_ptr<platform::BlurFilter> filter);

private:
    void styleLabel(const StyleEntry& style);
    void onDispose() override;

    std::string localeId_;
};

}  // namespace korvath

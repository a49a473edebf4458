#pragma once

#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace korvath {

struct StyleEntry;

/// A text field that takes its look and its first text from the style table. It takes no touches.
class TextFieldQZ final : public platform::TextField {
public:
    /// It is as large as `placeholder` shows in its parent. Either argument may be null.
    TextFieldQZ(const platform::DisplayObject* placeholder, const StyleEntry* entry);

    const std::string& localeId() const { return localeId_; }

    /// The font made for this size ("default20"), else the family's plain font, else the fallback.
    static std::string getBestRegisteredFont(std::string_view name, double size);

private:
    TextFieldQZ(platform::Rectangle area, const StyleEntry& style);
    void onDispose() override;

    std::string localeId_;
};

}  // namespace korvath

#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace korvath {

/// A captioned value on the debug overlay. The caption is also the name by which it is found.
class Label final : public platform::Sprite {
public:
    explicit Label(const std::string& caption = "Label:", double width = 140, double height = 16);

    const std::string& id() const { return name(); }
    const std::string& text() const { return value_->text(); }
    void show(std::string text) { value_->setText(std::move(text)); }

private:
    std::shared_ptr<platform::TextField> value_;
};

}  // namespace korvath

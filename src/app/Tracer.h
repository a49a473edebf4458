#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace korvath {

/// The log pane of the debug overlay. It numbers its lines and shows the latest; the console gets them all.
class Tracer final : public platform::Sprite {
public:
    Tracer(double width, double height);

    void show(const std::string& text);

private:
    std::shared_ptr<platform::TextField> field_;
    unsigned lineCount_ = 0;
};

/// A box of the overlay's small black print.
std::shared_ptr<platform::TextField> makeDebugField(double width, double height, std::string text);

}  // namespace korvath

/*
 * Lays out one row of the debug overlay: a right-aligned caption 100 wide, then a bordered value
 * field that starts as "---".
 */
#include "app/Label.h"

#include "app/Tracer.h"

namespace korvath {

Label::Label(const std::string& caption, double width, double height) {
    constexpr platform::Point CAPTION_SIZE{100, 16};
    setName(caption);
    addChild(makeDebugField(CAPTION_SIZE.x, CAPTION_SIZE.y, caption))->setHAlign(platform::HAlign::Right);
    value_ = addChild(makeDebugField(width, height, "---"));
    value_->setX(CAPTION_SIZE.x);
    value_->setBorder(true);
}

}  // namespace korvath

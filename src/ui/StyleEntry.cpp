/*
 * Turns a style entry's plain strings into what a text field or a button takes: a registered
 * font's name and at most one filter.
 */
#include "ui/StyleEntry.h"

#include "ui/TextFieldQZ.h"
#include "vq/VQUtils.h"

namespace korvath {

std::string StyleEntry::fontName() const {
    return TextFieldQZ::getBestRegisteredFont(font, size);
}

std::shared_ptr<platform::BlurFilter> StyleEntry::makeFilter() const {
    if (!blur.empty()) return vq::VQUtils::getFilterBlur(blur);
    if (!glow.empty()) return vq::VQUtils::getFilterGlow(glow);
    if (!shadow.empty()) return vq::VQUtils::getFilterShadow(shadow);
    return nullptr;
}

}  // namespace korvath

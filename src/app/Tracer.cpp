/*
 * A log line goes to the console in full, then joins the text of a pane that drops its oldest
 * lines whenever the whole no longer fits.
 */
#include "app/Tracer.h"

#include <fmt/format.h>

#include "platform/system/Console.h"

namespace korvath {

Tracer::Tracer(double width, double height) : field_(addChild(makeDebugField(width, height, ""))) {
    field_->setBorder(true);
    platform::Console::log(fmt::format("TRACER CREATED {} {}", width, height));
}

void Tracer::show(const std::string& text) {
    const auto line = fmt::format("{}  {}", lineCount_++, text);
    platform::Console::log(line);

    // The pane scrolls by letting go of its oldest lines.
    auto lines = field_->text().empty() ? line : field_->text() + '\n' + line;
    // The text must be set before `isTruncated` can judge it. While `lines` is longer than `line`,
    // an older line and its newline still precede it, so `find` succeeds: "a\nb" becomes "b", and
    // the newest line stays even if it alone is too tall.
    field_->setText(lines);
    while (field_->isTruncated() && lines.size() > line.size()) field_->setText(lines.erase(0, lines.find('\n') + 1));
}

std::shared_ptr<platform::TextField> makeDebugField(double width, double height, std::string text) {
    constexpr double FONT_SIZE = 10;
    auto field = std::make_shared<platform::TextField>(width, height, std::move(text), "", FONT_SIZE, 0x000000);
    field->setHAlign(platform::HAlign::Left);
    field->setVAlign(platform::VAlign::Top);
    return field;
}

}  // namespace korvath

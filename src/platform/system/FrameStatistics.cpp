/*
 * Counts frames and, once at least half a second has passed, shows their average rate with the
 * draw calls of the latest frame alone.
 */
#include "platform/system/FrameStatistics.h"

#include <fmt/format.h>

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/system/Clock.h"

namespace platform {

namespace {

constexpr Point PANEL_SIZE{90, 38};
constexpr double FONT_SIZE = 14;
constexpr double SECONDS_PER_READING = 0.5;

}  // namespace

FrameStatistics::FrameStatistics() : countingSince_(Clock::seconds()) {
    emplaceChild<Quad>(PANEL_SIZE.x, PANEL_SIZE.y, 0x000000);
    figures_ = emplaceChild<TextField>(PANEL_SIZE.x, PANEL_SIZE.y, "", "", FONT_SIZE, 0xFFFFFF);
}

void FrameStatistics::countFrame(int drawCalls) {
    ++frames_;
    const double seconds = Clock::seconds() - countingSince_;
    if (seconds < SECONDS_PER_READING) return;
    figures_->setText(fmt::format("{:.1f} fps\n{} calls", frames_ / seconds, drawCalls));
    // Moves the start to the moment just measured, so the time spent on the text counts towards
    // the next reading.
    countingSince_ += seconds;
    frames_ = 0;
}

}  // namespace platform

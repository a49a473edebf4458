/*
 * Cuts a patch out of the harness's picture and later looks for it at the same place in a
 * screenshot of the real program. Small differences in colour, and a small share of differing
 * pixels, are accepted.
 */
#include "programs/Landmark.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/system/Engine.h"
#include "support/GameHarness.h"

namespace korvath::test {

using namespace platform;

namespace {

constexpr double EDGE_SHARE = 0.2;
constexpr int COLOR_TOLERANCE = 24;  ///< of 255, in any channel
/// Leaves room for a spark that drifts by.
constexpr double MOST_DIFFERING_SHARE = 0.02;

// Throws when nothing is at `path`, before any picture is taken, as the delegating constructor
// calls this first.
Rectangle coreOf(GameHarness& game, std::string_view path) {
    const auto object = game.find(path);
    if (!object) throw std::runtime_error("No landmark can be made of " + std::string(path));
    const Rectangle bounds = object->getBounds(nullptr);
    return bounds.inflated(-EDGE_SHARE * bounds.width, -EDGE_SHARE * bounds.height);
}

// Compares the three low bytes and ignores the top one. The casts to int let a difference go below
// zero instead of wrapping. With a tolerance of 24, 200 and 224 are alike, 200 and 225 are not.
bool areAlike(std::uint32_t first, std::uint32_t second) {
    return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
        return std::abs(static_cast<int>(first >> shift & 0xFF) - static_cast<int>(second >> shift & 0xFF)) <=
               COLOR_TOLERANCE;
    });
}

}  // namespace

Landmark::Landmark(GameHarness& game, std::string_view path) : Landmark(game, path, coreOf(game, path)) {}

Landmark::Landmark(GameHarness& game, std::string_view name, const Rectangle& area)
    : name_(name), original_(game.screenshot()) {
    const Point topLeft = game.engine().stageToScreen({area.left(), area.top()});
    const Point bottomRight = game.engine().stageToScreen({area.right(), area.bottom()});
    area_ = Rectangle::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Both pictures are read at the same coordinates, so `screen` must have the size of the harness's.
// A patch of 100 x 50 pixels may differ in 100 of its 5000.
bool Landmark::isOn(const Bitmap& screen) const {
    int differing = 0;
    for (int y = static_cast<int>(area_.top()); y < area_.bottom(); ++y) {
        for (int x = static_cast<int>(area_.left()); x < area_.right(); ++x) {
            differing += !areAlike(screen.pixel(x, y), original_.pixel(x, y));
        }
    }
    return differing <= MOST_DIFFERING_SHARE * area_.width * area_.height;
}

}  // namespace korvath::test

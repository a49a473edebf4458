/*
 * Pins how the 1366 by 768 stage is fitted to a screen. Covering lets the stage overflow and
 * centres it, so 1024 by 768 loses 171 at each side; letterboxing keeps it whole and centres the
 * bars.
 */
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/MainMobile.h"
#include "support/Geometry.h"

namespace korvath {
namespace {

using platform::expectNear;
using platform::Point;

TEST(Viewport, APhoneCropsTheStage) {
    expectNear(MainMobile::cover({1024, 768}), {-171, 0, 1366, 768});
    expectNear(MainMobile::cover({640, 400}), {-35.729, 0, 711.458, 400});
    expectNear(MainMobile::cover({960, 480}), {0, -29.868, 960, 539.736});
    // The stage takes exactly the screen's size here, where scaling by the width alone would make
    // it 575.7 high.
    expectNear(MainMobile::cover({1024, 552}), {0, 0, 1024, 552});
}

TEST(Viewport, AWindowShowsAllOfIt) {
    expectNear(Main::letterbox({1920, 1080}), {0, 0, 1920, 1080});
    expectNear(Main::letterbox({1366, 1000}), {0, 116, 1366, 768});
    expectNear(Main::letterbox({1000, 384}), {158, 0, 684, 384});
}

}  // namespace
}  // namespace korvath

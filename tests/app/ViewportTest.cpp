#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/MainMobile.h"

namespace korvath {
namespace {

using platform::Point;
using platform::Rectangle;

void expectNear(const Rectangle& actual, const Rectangle& expected) {
    for (const auto side : {&Rectangle::x, &Rectangle::y, &Rectangle::width, &Rectangle::height})
        EXPECT_NEAR(actual.*side, expected.*side, 0.001) << "expected " << expected.width << " x " << expected.height;
}

TEST(Viewport, APhoneCropsTheStage) {
    expectNear(MainMobile::cover({1024, 768}), {-171, 0, 1366, 768});
    expectNear(MainMobile::cover({640, 400}), {-35.729, 0, 711.458, 400});
    expectNear(MainMobile::cover({960, 480}), {0, -29.868, 960, 539.736});
    expectNear(MainMobile::cover({1024, 552}), {0, 0, 1024, 552});
}

TEST(Viewport, AWindowShowsAllOfIt) {
    expectNear(Main::letterbox({1920, 1080}), {0, 0, 1920, 1080});
    expectNear(Main::letterbox({1366, 1000}), {0, 116, 1366, 768});
    expectNear(Main::letterbox({1000, 384}), {158, 0, 684, 384});
}

}  // namespace
}  // namespace korvath

#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "platform/geom/Rectangle.h"

// Lets tests compare points and rectangles, and name them when they differ.
namespace platform {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}

inline void PrintTo(const Rectangle& area, std::ostream* out) {
    *out << area.x << ", " << area.y << ", " << area.width << " x " << area.height;
}

inline void expectNear(const Rectangle& actual, const Rectangle& expected, double tolerance = 1e-3) {
    for (const auto side : {&Rectangle::x, &Rectangle::y, &Rectangle::width, &Rectangle::height}) {
        EXPECT_NEAR(actual.*side, expected.*side, tolerance) << "of " << testing::PrintToString(expected);
    }
}

}  // namespace platform

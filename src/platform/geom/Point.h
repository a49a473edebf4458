#pragma once

#include <cmath>

namespace platform {

/// A position or an offset in the plane, with y pointing down.
struct Point {
    double x = 0;
    double y = 0;

    static Point polar(double length, double radians) {
        return {length * std::cos(radians), length * std::sin(radians)};
    }

    double length() const { return std::hypot(x, y); }
    /// In radians, clockwise from the right.
    double angle() const { return std::atan2(y, x); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

}  // namespace platform

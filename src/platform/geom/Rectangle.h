#pragma once

#include <algorithm>

#include "platform/geom/Point.h"

namespace platform {

/// An upright rectangle. It holds its left and top edges, but not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    /// Whether the two share some area; touching edges do not count.
    bool intersects(const Rectangle& other) const {
        return std::max(x, other.x) < std::min(right(), other.right()) &&
               std::max(y, other.y) < std::min(bottom(), other.bottom());
    }

    /// Whether the two overlap or meet at an edge.
    bool touches(const Rectangle& other) const {
        return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
    }

    /// The shared area; all zeros if there is none.
    Rectangle intersection(const Rectangle& other) const {
        if (!intersects(other)) return {};
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }

    /// The smallest rectangle around both. An empty one counts with its position.
    Rectangle united(const Rectangle& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    /// Grown by `dx` on the left and on the right, and by `dy` above and below.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace platform

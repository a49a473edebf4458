#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// Straight strokes with smooth edges, for shapes that are drawn afresh all the time.
class Lines : public DisplayObject {
public:
    void addLine(Point from, Point to, double thickness, std::uint32_t color = 0xFFFFFF, double alpha = 1);
    void clear();

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Renderer& renderer) override;

private:
    struct Stroke {
        Matrix placement;  ///< of the unit square
        std::uint32_t color;
        double alpha;
    };

    std::vector<Stroke> strokes_;
};

}  // namespace platform

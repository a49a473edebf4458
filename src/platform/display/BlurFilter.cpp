/*
 * Makes glows, outlines and drop shadows, which are all the same filter set to lie behind its
 * object. A glow is a shadow at no distance. An outline is a glow with blur and resolution 1 that
 * is fused with the object.
 */
#include "platform/display/BlurFilter.h"

#include <cmath>

namespace platform {

std::shared_ptr<BlurFilter> BlurFilter::createGlow(std::uint32_t color, double alpha, double blur, double resolution) {
    return createDropShadow(0, 0, color, alpha, blur, resolution);
}

std::shared_ptr<BlurFilter> BlurFilter::createOutline(std::uint32_t color, double alpha) {
    auto filter = createGlow(color, alpha, 1, 1);
    filter->isFused_ = true;
    return filter;
}

std::shared_ptr<BlurFilter> BlurFilter::createDropShadow(double distance, double angle, std::uint32_t color,
                                                         double alpha, double blur, double resolution) {
    auto filter = std::make_shared<BlurFilter>(blur, blur, resolution);
    filter->isBehind_ = true;
    filter->color_ = color;
    filter->alpha_ = alpha;
    // From polar to x and y: distance 4 at 0.785 radians gives about (2.83, 2.83).
    filter->offset_ = Point{std::cos(angle), std::sin(angle)} * distance;
    return filter;
}

}  // namespace platform

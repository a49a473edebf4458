/*
 * Draws random unit directions by turning (1, 0), and exchanges two vectors' coordinates.
 */
#include "vq/geom/Vec2.h"

#include <utility>

#include "vq/math/VQMath.h"

namespace vq {

Vec2 Vec2::createRandomDir() {
    return Vec2(1, 0).rotate(VQMath::randomNum(0, 2 * std::numbers::pi));
}

void Vec2::swap(Vec2& v, Vec2& w) {
    std::swap(v, w);
}

}  // namespace vq

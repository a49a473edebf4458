/*
 * Checks the geometry, the zero vector and the text form of Vec2 against results worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "vq/geom/Vec2.h"

namespace vq {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

TEST(Vec2, GeometricOperations) {
    const Vec2 right(1, 0);
    const Vec2 down(0, 1);
    // With y pointing down, a positive quarter turn takes (x, y) to (-y, x). The projection is not
    // divided by the axis length: a unit axis would give (2, 0). For opposites, slerp returns the
    // target even at half way.
    const struct {
        const char* name;
        Vec2 actual;
        Vec2 expected;
    } cases[] = {
        {"a positive turn is clockwise", Vec2(2, 1).rotateSelf(QUARTER_TURN), {-1, 2}},
        {"rescale", Vec2(3, 4).rescaleSelf(10), {6, 8}},
        {"reflect", Vec2(2, -3).reflect(down), {2, 3}},
        {"projection scales with the axis", Vec2(2, 2).projectionOn({2, 0}), {4, 0}},
        {"spinor", Vec2(1, 2).rotateSpinor(Vec2(1, 2).spinorBetween({-3, 5})), {-3, 5}},
        {"slerp", right.slerp(down, 1.0 / 3), {std::sqrt(3) / 2, 0.5}},
        {"slerp of opposites", right.slerp(right.negate(), 0.5), {-1, 0}},
    };
    for (const auto& [name, actual, expected] : cases) {
        // The comparison has a tolerance, as sines and cosines of these angles are not exact.
        EXPECT_TRUE(actual.isNear(expected)) << name << ": " << actual.toString();
    }
    // The angle is that of the line joining the two points, which share x 5, and not the one
    // between them as seen from the origin.
    EXPECT_DOUBLE_EQ(Vec2(5, 7).getRadsBetween({5, 2}), QUARTER_TURN);
}

TEST(Vec2, TheZeroVectorHasNoDirection) {
    EXPECT_FALSE(Vec2().normalize().isValid());
}

TEST(Vec2, PrintsItsShortestForm) {
    EXPECT_EQ(Vec2(1, 0.5).toString(), "[1, 0.5]");
}

}  // namespace
}  // namespace vq

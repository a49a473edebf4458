/*
 * Adds in-place changes to the read-only vector. Each operation ending in Self lets its Vec2Const
 * counterpart compute a complete new vector and then stores that through copy() and copyXY(). Both
 * old coordinates are thus read before either is overwritten, and an argument may be the vector
 * itself: v.subSelf(v) gives zero.
 */
#pragma once

#include "vq/geom/Vec2Const.h"

namespace vq {

/// A 2D vector that can also change in place. The in-place operations return the vector itself, so calls chain.
class Vec2 : public Vec2Const {
public:
    static constexpr double Epsilon = 1e-7;
    // For comparing squared lengths without taking a root.
    static constexpr double EpsilonSqr = Epsilon * Epsilon;
    // A Vec2Const because Vec2 is still incomplete inside its own definition and cannot have a
    // constexpr member of its own type.
    static constexpr Vec2Const Zero{};

    using Vec2Const::Vec2Const;

    /// A unit vector whose angle is drawn evenly from the whole circle.
    static Vec2 createRandomDir();
    static void swap(Vec2& v, Vec2& w);

    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }

    Vec2& copy(const Vec2Const& w) { return copyXY(w.x(), w.y()); }
    Vec2& copyXY(double x, double y) { return *this = {x, y}; }
    Vec2& zero() { return copy(Zero); }

    Vec2& addSelf(const Vec2Const& w) { return copy(add(w)); }
    Vec2& addXYSelf(double x, double y) { return copy(addXY(x, y)); }
    Vec2& subSelf(const Vec2Const& w) { return copy(sub(w)); }
    Vec2& subXYSelf(double x, double y) { return copy(subXY(x, y)); }
    Vec2& mulSelf(const Vec2Const& w) { return copy(mul(w)); }
    Vec2& mulXYSelf(double x, double y) { return copy(mulXY(x, y)); }
    Vec2& divSelf(const Vec2Const& w) { return copy(div(w)); }
    Vec2& divXYSelf(double x, double y) { return copy(divXY(x, y)); }
    Vec2& scaleSelf(double factor) { return copy(scale(factor)); }
    Vec2& rescaleSelf(double newLength) { return copy(rescale(newLength)); }
    Vec2& normalizeSelf() { return copy(normalize()); }
    Vec2& rotateSelf(double rads) { return copy(rotate(rads)); }
    Vec2& normalRightSelf() { return copy(normalRight()); }
    Vec2& normalLeftSelf() { return copy(normalLeft()); }
    Vec2& negateSelf() { return copy(negate()); }
    Vec2& rotateSpinorSelf(const Vec2Const& w) { return copy(rotateSpinor(w)); }
    Vec2& lerpSelf(const Vec2Const& w, double t) { return copy(lerp(w, t)); }
};

}  // namespace vq

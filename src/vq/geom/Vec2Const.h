#pragma once

#include <cmath>
#include <numbers>
#include <string>

namespace vq {

class Vec2;

/// A 2D vector that none of its operations change. Angles are radians; with y down a positive one turns clockwise.
///
/// The zero vector has no direction: normalising or rescaling it gives a vector that is not valid.
class Vec2Const {
public:
    static constexpr double RadsToDeg = 180 / std::numbers::pi;

    constexpr Vec2Const() = default;
    constexpr Vec2Const(double x, double y) : x_(x), y_(y) {}

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }

    Vec2 clone() const;
    Vec2 add(const Vec2Const& w) const;
    Vec2 addXY(double x, double y) const;
    Vec2 sub(const Vec2Const& w) const;
    Vec2 subXY(double x, double y) const;
    Vec2 mul(const Vec2Const& w) const;
    Vec2 mulXY(double x, double y) const;
    Vec2 div(const Vec2Const& w) const;
    Vec2 divXY(double x, double y) const;
    Vec2 scale(double factor) const;
    Vec2 rescale(double newLength) const;
    Vec2 normalize() const;

    double length() const { return std::sqrt(lengthSqr()); }
    double lengthSqr() const { return dot(*this); }
    double distance(const Vec2Const& w) const { return std::sqrt(distanceSqr(w)); }
    double distanceXY(double x, double y) const { return distance({x, y}); }
    double distanceSqr(const Vec2Const& w) const;
    double distanceXYSqr(double x, double y) const { return distanceSqr({x, y}); }

    bool equals(const Vec2Const& w) const { return x_ == w.x_ && y_ == w.y_; }
    bool equalsXY(double x, double y) const { return equals({x, y}); }
    bool isNormalized() const;
    bool isZero() const { return equals({}); }
    bool isNear(const Vec2Const& w) const;
    bool isNearXY(double x, double y) const { return isNear({x, y}); }
    bool isWithin(const Vec2Const& w, double radius) const { return distanceSqr(w) < radius * radius; }
    bool isWithinXY(double x, double y, double radius) const { return isWithin({x, y}, radius); }
    bool isValid() const { return std::isfinite(x_) && std::isfinite(y_); }

    double getRads() const { return std::atan2(y_, x_); }
    double getDegrees() const { return getRads() * RadsToDeg; }
    /// The angle of the way from `w` to this vector.
    double getRadsBetween(const Vec2Const& w) const;

    double dot(const Vec2Const& w) const { return x_ * w.x_ + y_ * w.y_; }
    double dotXY(double x, double y) const { return dot({x, y}); }
    double crossDet(const Vec2Const& w) const { return x_ * w.y_ - y_ * w.x_; }
    double crossDetXY(double x, double y) const { return crossDet({x, y}); }

    Vec2 rotate(double rads) const;
    Vec2 normalRight() const;
    Vec2 normalLeft() const;
    Vec2 negate() const;
    /// The product as complex numbers.
    Vec2 rotateSpinor(const Vec2Const& w) const;
    Vec2 rotateSpinorXY(double x, double y) const;
    /// The spinor that turns this vector into `w`.
    Vec2 spinorBetween(const Vec2Const& w) const;

    Vec2 lerp(const Vec2Const& w, double t) const;
    /// Blends two unit vectors along the arc between them; gives `w` when they are parallel or opposite.
    Vec2 slerp(const Vec2Const& w, double t) const;
    Vec2 reflect(const Vec2Const& unitNormal) const;
    /// The direction of `w` scaled by the dot product: the true projection when `w` has length 1.
    Vec2 projectionOn(const Vec2Const& w) const;
    Vec2 getMin(const Vec2Const& w) const;
    Vec2 getMax(const Vec2Const& w) const;

    /// "[1, 0.5]".
    std::string toString() const;

protected:
    double x_ = 0;
    double y_ = 0;
};

}  // namespace vq

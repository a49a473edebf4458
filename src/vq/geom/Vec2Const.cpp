/*
 * Implements the vector arithmetic by reducing it to a few basic operations: the overloads taking
 * a vector pass its coordinates to the XY ones, normalising is rescaling to 1, and rotating is a
 * complex product with (cos, sin). Results are new vectors, so the operands stay as they were.
 */
#include "vq/geom/Vec2Const.h"

#include <algorithm>

#include <fmt/format.h>

#include "vq/geom/Vec2.h"

namespace vq {

Vec2 Vec2Const::clone() const {
    return {x_, y_};
}
Vec2 Vec2Const::add(const Vec2Const& w) const {
    return addXY(w.x_, w.y_);
}
Vec2 Vec2Const::addXY(double x, double y) const {
    return {x_ + x, y_ + y};
}
Vec2 Vec2Const::sub(const Vec2Const& w) const {
    return subXY(w.x_, w.y_);
}
Vec2 Vec2Const::subXY(double x, double y) const {
    return {x_ - x, y_ - y};
}
Vec2 Vec2Const::mul(const Vec2Const& w) const {
    return mulXY(w.x_, w.y_);
}
Vec2 Vec2Const::mulXY(double x, double y) const {
    return {x_ * x, y_ * y};
}
Vec2 Vec2Const::div(const Vec2Const& w) const {
    return divXY(w.x_, w.y_);
}
Vec2 Vec2Const::divXY(double x, double y) const {
    return {x_ / x, y_ / y};
}
Vec2 Vec2Const::scale(double factor) const {
    return mulXY(factor, factor);
}
Vec2 Vec2Const::rescale(double newLength) const {
    // A zero vector divides by zero here, and 0 times infinity is not a number, so isValid() is
    // false for the result.
    return scale(newLength / length());
}
Vec2 Vec2Const::normalize() const {
    return rescale(1);
}

double Vec2Const::distanceSqr(const Vec2Const& w) const {
    return sub(w).lengthSqr();
}
bool Vec2Const::isNormalized() const {
    return std::abs(lengthSqr() - 1) < Vec2::EpsilonSqr;
}
bool Vec2Const::isNear(const Vec2Const& w) const {
    return isWithin(w, Vec2::Epsilon);
}
double Vec2Const::getRadsBetween(const Vec2Const& w) const {
    return sub(w).getRads();
}

Vec2 Vec2Const::rotate(double rads) const {
    return rotateSpinorXY(std::cos(rads), std::sin(rads));
}
Vec2 Vec2Const::normalRight() const {
    // (1, 0) becomes (0, 1), a quarter turn clockwise with y down.
    return {-y_, x_};
}
Vec2 Vec2Const::normalLeft() const {
    return {y_, -x_};
}
Vec2 Vec2Const::negate() const {
    return {-x_, -y_};
}
Vec2 Vec2Const::rotateSpinor(const Vec2Const& w) const {
    return rotateSpinorXY(w.x_, w.y_);
}
Vec2 Vec2Const::rotateSpinorXY(double x, double y) const {
    // A `w` of length 1 only turns; any other length scales as well. (2, 1) by (0, 1) gives (-1,
    // 2).
    return {x_ * x - y_ * y, x_ * y + y_ * x};
}
Vec2 Vec2Const::spinorBetween(const Vec2Const& w) const {
    // From (2, 0) to (0, 4) this is (0 / 4, 8 / 4) = (0, 2): a quarter turn that also doubles the
    // length.
    return {dot(w) / lengthSqr(), crossDet(w) / lengthSqr()};
}

Vec2 Vec2Const::lerp(const Vec2Const& w, double t) const {
    return add(w.sub(*this).scale(t));
}

Vec2 Vec2Const::slerp(const Vec2Const& w, double t) const {
    // Rounding can push the dot product of two unit vectors just past 1, where there is no arc cosine.
    const double angle = std::acos(std::clamp(dot(w), -1.0, 1.0));
    const double sine = std::sin(angle);
    // The sine is close to 0 at both 0 and pi, and the weights below divide by it.
    if (sine <= Vec2::Epsilon) return w.clone();
    return scale(std::sin((1 - t) * angle) / sine).add(w.scale(std::sin(t * angle) / sine));
}

Vec2 Vec2Const::reflect(const Vec2Const& unitNormal) const {
    // (3, -2) on the normal (0, 1) has the dot product -2, so (0, -4) is subtracted and (3, 2)
    // results.
    return sub(unitNormal.scale(2 * dot(unitNormal)));
}
Vec2 Vec2Const::projectionOn(const Vec2Const& w) const {
    return w.normalize().scale(dot(w));
}
Vec2 Vec2Const::getMin(const Vec2Const& w) const {
    return {std::min(x_, w.x_), std::min(y_, w.y_)};
}
Vec2 Vec2Const::getMax(const Vec2Const& w) const {
    return {std::max(x_, w.x_), std::max(y_, w.y_)};
}

std::string Vec2Const::toString() const {
    return fmt::format("[{}, {}]", x_, y_);
}

}  // namespace vq

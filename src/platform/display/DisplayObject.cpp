/*
 * Keeps an object's place in its parent as separate numbers and derives the matrix from them.
 * Setters store a value and mark the matrix stale, and `transformationMatrix` rebuilds it at the
 * next read. Conversions between spaces chain these matrices up the parent links to the nearest
 * common ancestor, then take the inverse of the other side's chain. Bounds and the hit test here
 * rest on the subclass's `boundsUnder`.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"

namespace platform {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;

/// From the space of `object` to that of its ancestor `top`, or past the topmost one for null.
Matrix matrixUpTo(const DisplayObject* object, const DisplayObject* top) {
    Matrix matrix;
    for (; object != top; object = object->parent()) matrix = matrix.then(object->transformationMatrix());
    return matrix;
}

/// Null if the two lie in different trees.
const DisplayObject* commonAncestor(const DisplayObject* one, const DisplayObject* other) {
    // With null as the result, `matrixUpTo` climbs past the root, which is what a null `space`
    // asks for.
    if (!other) return nullptr;
    while (one && !other->liesWithin(*one)) one = one->parent();
    return one;
}

}  // namespace

void DisplayObject::setRotation(double radians) {
    // `std::remainder` rounds to the nearest full turn, so 3π/2 becomes -π/2. Angles already in
    // range are stored untouched.
    place(rotation_, std::abs(radians) <= std::numbers::pi ? radians : std::remainder(radians, FULL_TURN));
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rectangle area = boundsUnder({});
    setPivotX(area.x + area.width * shareBefore(horizontal));
    setPivotY(area.y + area.height * shareBefore(vertical));
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (!isMatrixStale_) return matrix_;
    isMatrixStale_ = false;

    // A skew turns one axis alone, so each axis is just turned by the rotation plus its skew.
    const double xAxisAngle = rotation_ + skewY_;
    const double yAxisAngle = rotation_ + skewX_;
    if (xAxisAngle == 0 && yAxisAngle == 0) {
        matrix_ = Matrix::scaling(scaleX_, scaleY_);
    } else {
        const Matrix xAxis = Matrix::rotation(xAxisAngle);
        const Matrix yAxis = yAxisAngle == xAxisAngle ? xAxis : Matrix::rotation(yAxisAngle);
        matrix_ = {scaleX_ * xAxis.a, scaleX_ * xAxis.b, scaleY_ * yAxis.c, scaleY_ * yAxis.d};
    }
    // The fresh matrix has no translation yet, so this is the pivot's scaled and turned offset.
    // Subtracting it makes the pivot land on the position: with x 100, pivot 10 and scale 2, tx is
    // 80, and 10 maps to 100.
    const Point pivot = matrix_.apply(Point{pivotX_, pivotY_});
    matrix_.tx = x_ - pivot.x;
    matrix_.ty = y_ - pivot.y;
    return matrix_;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    constexpr double NO_SKEW = 1e-9;
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    const double xAxisAngle = std::atan2(matrix.b, matrix.a);
    // A mirrored matrix is expressed as a negative vertical scale, so the y axis is flipped back
    // before its angle is taken. A matrix with a = -1 and d = 1 gives rotation π, scaleY -1 and no
    // skew.
    const double skew = std::remainder(std::atan2(-matrix.c * mirror, matrix.d * mirror) - xAxisAngle, FULL_TURN);

    // Goes through `place`, which marks the matrix stale; the direct writes below rely on that.
    setPosition(matrix.tx, matrix.ty);
    scaleX_ = std::hypot(matrix.a, matrix.b);
    scaleY_ = std::hypot(matrix.c, matrix.d) * mirror;
    rotation_ = xAxisAngle;
    // Rounding noise is dropped so that a plain rotation does not come back with a tiny skew.
    skewX_ = std::abs(skew) < NO_SKEW ? 0 : skew;
    skewY_ = pivotX_ = pivotY_ = 0;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* space) const {
    const DisplayObject* meeting = commonAncestor(this, space);
    const Matrix up = matrixUpTo(this, meeting);
    return space == meeting ? up : up.then(matrixUpTo(space, meeting).inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
    return matrixUpTo(this, nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return matrixUpTo(this, nullptr).inverted().apply(global);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    return boundsUnder(getTransformationMatrix(space));
}

void DisplayObject::setWidth(double width) {
    setScaleX(1);
    // Measured at scale 1: a natural width of 50 and a wanted 200 give scale 4. An object without
    // width keeps scale 1, which avoids a division by zero.
    if (const double natural = this->width(); natural != 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0) setScaleY(height / natural);
}

void DisplayObject::setAlpha(double alpha) {
    // The comparison is false for NaN too, which therefore becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return isVisible_ && isTouchable_ && boundsUnder({}).contains(local) ? this : nullptr;
}

bool DisplayObject::liesWithin(const DisplayObject& other) const {
    const DisplayObject* above = this;
    while (above && above != &other) above = above->parent_;
    return above != nullptr;
}

Stage* DisplayObject::stage() const {
    auto* top = const_cast<DisplayObject*>(this);
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::onDispose() {
    // Comes before the base class clears the listeners, so events sent to this object during the
    // removal can still reach them.
    removeFromParent();
    filter_.reset();
    EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type == Event::ENTER_FRAME) Stage::subscribeToFrames(*this);
}

}  // namespace platform

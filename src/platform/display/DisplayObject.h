#pragma once

#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/geom/Matrix.h"
#include "platform/render/BlendMode.h"

namespace platform {

class BlurFilter;
class Renderer;
class Sprite;
class Stage;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How much of the spare room lies before what is aligned: none, half or all.
constexpr double shareBefore(HAlign align) {
    return static_cast<int>(align) / 2.0;
}
constexpr double shareBefore(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

/// Anything that shows on the stage. Its own space maps to its parent's by pivot, scale, skew, rotation
/// and position, in that order. Angles are radians, clockwise.
///
/// Disposing an object also takes it out of its parent.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { place(x_, x); }
    void setY(double y) { place(y_, y); }
    Point position() const { return {x_, y_}; }
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { place(scaleX_, scale); }
    void setScaleY(double scale) { place(scaleY_, scale); }
    /// Both axes.
    void setScale(double scale) {
        setScaleX(scale);
        setScaleY(scale);
    }

    /// Held within -π..π.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double radians) { place(skewX_, radians); }
    void setSkewY(double radians) { place(skewY_, radians); }

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double x) { place(pivotX_, x); }
    void setPivotY(double y) { place(pivotY_, y); }
    /// Puts the pivot on the object's own bounds. The position stays, so the object moves on screen.
    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// From the object's own space to its parent's.
    const Matrix& transformationMatrix() const;
    /// Sets position, scale, rotation and skew to match, and the pivot to zero.
    void setTransformationMatrix(const Matrix& matrix);
    /// From the object's own space to that of `space`; null stands for the space that holds its topmost ancestor.
    Matrix getTransformationMatrix(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The upright box around the object as seen in `space`. Hidden children count.
    Rectangle getBounds(const DisplayObject* space) const;
    /// In the parent's space.
    Rectangle bounds() const { return boundsUnder(transformationMatrix()); }
    /// The upright box around the object after `matrix` is applied to its own space.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These set the scale.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Held within 0..1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    const std::shared_ptr<BlurFilter>& filter() const { return filter_; }
    /// Null takes the filter off.
    void setFilter(std::shared_ptr<BlurFilter> filter) { filter_ = std::move(filter); }

    bool touchable() const { return isTouchable_; }
    void setTouchable(bool touchable) { isTouchable_ = touchable; }
    /// The topmost object that takes a touch at a point of this one's own space; null if there is none.
    /// Hidden and untouchable objects take none; transparent ones do.
    virtual DisplayObject* hitTest(Point local);

    Sprite* parent() const { return parent_; }
    /// Whether `other` is this object or one of its ancestors.
    bool liesWithin(const DisplayObject& other) const;
    /// Null unless the object is on the stage.
    Stage* stage() const;
    /// The caller must hold the object, or not touch it afterwards.
    void removeFromParent(bool dispose = false);

    /// Draws the object's content in its own space.
    virtual void render(Renderer& renderer) = 0;

protected:
    void onDispose() override;
    EventDispatcher* bubbleParent() const override;
    /// Called after the object has joined the stage, and before it leaves; both ahead of the listeners.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    void onListenerAdded(std::string_view type) override;

private:
    friend class Sprite;

    void place(double& field, double value) {
        field = value;
        isMatrixStale_ = true;
    }

    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0, skewX_ = 0, skewY_ = 0;
    double pivotX_ = 0, pivotY_ = 0;
    double alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool isMatrixStale_ = false;
    bool isVisible_ = true;
    bool isTouchable_ = true;
    bool isLeavingParent_ = false;
    /// What the object was last told, so that it hears of each change once.
    bool isAnnouncedOnStage_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    Sprite* parent_ = nullptr;
    std::string name_;
    std::shared_ptr<BlurFilter> filter_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform

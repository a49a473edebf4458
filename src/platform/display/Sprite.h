#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DrawList;

/// The container of the display list. It owns its children and draws them from the first to the last.
///
/// Adding a child takes it from its former parent. Adding one that is already here only reorders it, and
/// no event fires. Disposing a sprite disposes its children.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// On top of the others. Gives the child back.
    template <class Child>
    std::shared_ptr<Child> addChild(std::shared_ptr<Child> child) {
        addChildAt(child, numChildren());
        return child;
    }
    /// Makes a child from the arguments and adds it on top.
    template <class Child, class... Args>
    std::shared_ptr<Child> emplaceChild(Args&&... args) {
        return addChild(std::make_shared<Child>(std::forward<Args>(args)...));
    }
    /// Throws `std::out_of_range` for a bad index and `std::invalid_argument` for null or an ancestor.
    void addChildAt(DisplayObjectPtr child, int index);

    /// Does nothing if it is no child of this sprite.
    void removeChild(DisplayObject& child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Copy it before a walk that may add or remove children.
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    /// Throws `std::out_of_range`.
    const DisplayObjectPtr& getChildAt(int index) const;
    /// The first child of that name; null if there is none or it is no `Child`.
    template <class Child = DisplayObject>
    std::shared_ptr<Child> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<Child>(childNamed(name));
    }
    /// -1 if it is no child of this sprite.
    int getChildIndex(const DisplayObject& child) const;
    /// An index past the end means the top.
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether `object` is this sprite or lies anywhere inside it.
    bool contains(const DisplayObject& object) const { return object.liesWithin(*this); }

    /// In the sprite's own space. It limits what is drawn, what is touched and the bounds.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> area) { clipRect_ = area; }

    /// A touch anywhere inside is reported as a touch on the sprite itself.
    void setTouchGroup(bool isGroup) { isTouchGroup_ = isGroup; }

    /// Draws the children as one static batch, as they are when next drawn, until `unflatten()`.
    void flatten();
    void unflatten();

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer) override;

protected:
    void onDispose() override;

private:
    DisplayObjectPtr childNamed(std::string_view name) const;
    /// Tells a subtree that it has joined the stage, or is about to leave.
    static void announce(const DisplayObjectPtr& top, bool hasJoined);
    void renderChildren(Renderer& renderer);

    std::vector<DisplayObjectPtr> children_;
    std::optional<Rectangle> clipRect_;
    std::shared_ptr<DrawList> flatBatch_;
    bool isFlattened_ = false;
    bool isTouchGroup_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform

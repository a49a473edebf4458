#include "platform/display/Sprite.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/render/Renderer.h"

namespace platform {

namespace {

void collectSubtree(const DisplayObjectPtr& top, std::vector<DisplayObjectPtr>& objects) {
    objects.push_back(top);
    if (const auto* sprite = dynamic_cast<const Sprite*>(top.get())) {
        for (const auto& child : sprite->children()) collectSubtree(child, objects);
    }
}

}  // namespace

Sprite::~Sprite() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::invalid_argument("A child must not be null");
    if (index < 0 || index > numChildren()) throw std::out_of_range("Invalid child index");
    if (child->parent_ == this) return setChildIndex(*child, index);
    if (liesWithin(*child)) throw std::invalid_argument("An object cannot be added to itself or its children");

    // From here on listeners run, and they may rearrange or drop anything.
    const auto keepAlive = weak_from_this().lock();
    while (child->parent_) child->removeFromParent();
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    child->dispatchEventWith(Event::ADDED, true);
    if (child->stage()) announce(child, true);
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (const int index = getChildIndex(child); index >= 0) removeChildAt(index, dispose);
}

DisplayObjectPtr Sprite::removeChildAt(int index, bool dispose) {
    DisplayObjectPtr child = getChildAt(index);
    const auto keepAlive = weak_from_this().lock();

    // A listener may answer by removing the child itself; that must not start the notifications over.
    if (!child->isLeavingParent_) {
        child->isLeavingParent_ = true;
        child->dispatchEventWith(Event::REMOVED, true);
        if (child->isAnnouncedOnStage_ && child->parent_ == this) announce(child, false);
        child->isLeavingParent_ = false;
    } else if (child->isAnnouncedOnStage_) {
        announce(child, false);
    }
    if (child->parent_ == this) {
        children_.erase(children_.begin() + getChildIndex(*child));
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(bool dispose) {
    const auto keepAlive = weak_from_this().lock();
    for (const auto& child : std::vector(children_)) removeChild(*child, dispose);
}

void Sprite::announce(const DisplayObjectPtr& top, bool hasJoined) {
    std::vector<DisplayObjectPtr> objects;
    collectSubtree(top, objects);
    for (const auto& object : objects) {
        // An earlier listener may have moved this one, and it has heard of that.
        if (object->isAnnouncedOnStage_ == hasJoined || !object->stage()) continue;
        object->isAnnouncedOnStage_ = hasJoined;
        hasJoined ? object->onAddedToStage() : object->onRemovedFromStage();
        object->dispatchEventWith(hasJoined ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    }
}

const DisplayObjectPtr& Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
    return children_[index];
}

DisplayObjectPtr Sprite::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found != children_.end() ? *found : nullptr;
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    if (child.parent_ != this) return -1;
    return static_cast<int>(std::ranges::find(children_, &child, &DisplayObjectPtr::get) - children_.begin());
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0) throw std::invalid_argument("Not a child of this container");
    DisplayObjectPtr moved = std::move(children_[oldIndex]);
    children_.erase(children_.begin() + oldIndex);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Sprite::flatten() {
    isFlattened_ = true;
    flatBatch_.reset();
}

void Sprite::unflatten() {
    isFlattened_ = false;
    flatBatch_.reset();
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> all;
    for (const auto& child : children_) {
        const Rectangle area = child->boundsUnder(child->transformationMatrix().then(matrix));
        all = all ? all->united(area) : area;
    }
    if (!all) return matrix.apply(Rectangle{});
    return clipRect_ ? all->intersection(matrix.apply(*clipRect_)) : *all;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable() || (clipRect_ && !clipRect_->contains(local))) return nullptr;
    for (const auto& child : children_ | std::views::reverse) {
        const Matrix& placement = child->transformationMatrix();
        if (placement.determinant() == 0) continue;
        if (auto* hit = child->hitTest(placement.inverted().apply(local))) return isTouchGroup_ ? this : hit;
    }
    return nullptr;
}

void Sprite::render(Renderer& renderer) {
    const auto scope = renderer.clip(clipRect_);
    if (!isFlattened_) return renderChildren(renderer);
    if (!flatBatch_) flatBatch_ = std::make_shared<DrawList>(renderer.record([&] { renderChildren(renderer); }));
    renderer.replay(*flatBatch_);
}

void Sprite::renderChildren(Renderer& renderer) {
    for (const auto& child : children_) renderer.draw(*child);
}

void Sprite::onDispose() {
    DisplayObject::onDispose();
    removeChildren(true);
    flatBatch_.reset();
}

}  // namespace platform

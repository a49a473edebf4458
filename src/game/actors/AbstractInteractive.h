#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "vq/geom/Vec2.h"

namespace korvath {

class MStateAbstract;
class Weapon;

/// Anything that moves, collides or is hit inside a level.
///
/// The hit box is measured from what the actor shows at the moment it is added to a plane, and from then on only
/// follows its position. Actors outlive their removal: whoever holds on to one asks `isDisposed()` first.
class AbstractInteractive : public platform::Sprite {
public:
    /// As a damage: all the hit points that are left.
    static constexpr double ALL_HP = -1;
    /// As an inflate rate: the one that keeps `defaultRectangleDeflationRate` of the bounds.
    static constexpr double DEFAULT_INFLATE_RATE = -1;

    AbstractInteractive();
    ~AbstractInteractive() override;

    /// Spins, turns and moves the actor by `time` seconds, then brings its hit box and its weapon along.
    virtual void onUpdate(double time);
    virtual void onHit(double hitHp);

    bool isOnScreen() const { return rect.touches(rectOffScreen); }
    bool touches(const AbstractInteractive& other) const { return rect.touches(other.rect); }

    /// The centre of the hit box.
    platform::Point centerPT() const { return rect.center(); }
    double centerX() const { return rect.center().x; }
    double centerY() const { return rect.center().y; }

    const std::shared_ptr<platform::DisplayObject>& display() const { return display_; }
    /// Disposes the previous visual and measures the hit box anew.
    void setDisplay(std::shared_ptr<platform::DisplayObject> display);
    void killDisplay();

    /// Runs each time the actor is added to a parent, after its hit box has been measured.
    virtual void addedOnStageActions() {}
    /// Measures the hit box: the bounds, grown on each side by `inflateRate` of their size. It needs a parent.
    virtual void updateInBounds(double inflateRate = DEFAULT_INFLATE_RATE);
    /// Brings the hit box to the actor's position.
    void placeRect() { rect = inBounds.translated(x(), y()); }

    std::string id;
    bool isDead = false;
    double hpMax = 1;
    double hp = 1;             ///< for a bullet its damage, for an obstacle the seconds that it costs the hero
    double speedAngular = 0;   ///< rad/s at which the velocity turns
    double speedRotation = 0;  ///< rad/s at which the actor spins
    /// The share of the visual's width and height that the hit box keeps.
    double defaultRectangleDeflationRate = 0.75;
    std::unique_ptr<Weapon> weapon;
    std::shared_ptr<MStateAbstract> state;
    vq::Vec2 speed{1, 0};               ///< px/s
    platform::Rectangle rectOffScreen;  ///< the area that counts as on screen
    platform::Rectangle rect;           ///< the hit box in the level
    platform::Rectangle inBounds;       ///< the hit box relative to the position

protected:
    void onDispose() override;

private:
    std::shared_ptr<platform::DisplayObject> display_;
};

/// The actor behind `reference`, or null if it is dead or has left the level.
template <class Actor>
std::shared_ptr<Actor> lockAlive(const std::weak_ptr<Actor>& reference) {
    auto actor = platform::lockLive(reference);
    return actor && !actor->isDead ? actor : nullptr;
}

}  // namespace korvath

/*
 * Turns a named display object of the level into an obstacle: the name decides its kind and its
 * number of hits, and onHit() counts these down until the visible pieces drop as debris.
 */
#include "game/actors/Obstacle.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/actors/Debris.h"
#include "sound/SoundManager.h"
#include "vq/VQUtils.h"

namespace korvath {

using vq::VQUtils;

Obstacle::Obstacle(const std::shared_ptr<DisplayObject>& object)
    : isMoving(VQUtils::contains(object->name(), Config::OBSTACLE_MOVING_SUFF)),
      isDestructible(VQUtils::contains(object->name(), Config::OBSTACLE_DESCTRUCT_SUFF)) {
    setPosition(object->position());
    // The obstacle has taken over the position, so its display moves to the origin; otherwise the
    // offset would count twice.
    object->setPosition(0, 0);
    setDisplay(object);
    setVisible(false);

    hp = Config::OBSTACLE_DAMAGE;
    if (isDestructible) {
        const char last = object->name().back();
        // A name that ends in 3 gives '3' - '0' = 3 hits. One that doesn't end in a digit gives 0,
        // and the first hit breaks it, since -1 <= 0.
        hits = last >= '0' && last <= '9' ? last - '0' : 0;
    }
}

void Obstacle::onHit(double /*hitHp*/) {
    Vars::soundManager->playFxSound("sfx_obstacle_hit");
    isDead = --hits <= 0;
    if (!isDead) return;
    Vars::soundManager->playFxSound("sfx_obstacle_destroyed");
    destructionAnimation();
}

void Obstacle::destructionAnimation() {
    const auto whole = std::dynamic_pointer_cast<Sprite>(display());
    if (!parent() || !whole) return;
    for (const auto parts = whole->children(); const auto& part : parts) {
        if (part->visible()) dropAsDebris(part, part->getTransformationMatrix(parent()), *parent());
    }
}

platform::Rectangle Obstacle::dangerArea() const {
    return isMoving ? bounds() : rect;
}

}  // namespace korvath

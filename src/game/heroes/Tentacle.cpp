/*
 * Works as a state machine in which step_ points to the method for the current phase, and a phase
 * hands over by replacing it. Prey found in idle leads to followTarget, which ends either in grab
 * and returnWithTarget or in letGo and returnEmpty; rest then starts the pause before the next
 * idle search. The shape is just a length and an angle from a root on the hero. The target is held
 * weakly, so the phases that need it look it up afresh.
 */
#include "game/heroes/Tentacle.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/monsters/StaticMonster.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "game/heroes/HeroPhagien.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/Armature.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::Point;
using platform::Rectangle;

namespace {

constexpr Point ROOT_ON_OWNER{70, 60};
constexpr double JITTER = 0.005 * std::numbers::pi;  ///< radians either way, each frame of the reach
constexpr double OVERKILL = 10'000;                  ///< times the full health, so that no protection helps

constexpr std::string_view PARTICLE_TEXTURE = "mc_particle_tex_phagien_hit";
constexpr double HIT_BURST_TIME = 0.05;  ///< s
constexpr double KILL_BURST_TIME = 0.3;  ///< s

/// Mines, guns and cannons are fixed to the level.
bool canBeDragged(const Monster& monster) {
    return !dynamic_cast<const StaticMonster*>(&monster);
}

Rectangle dotAt(Point point) {
    return {point.x, point.y, 0, 0};
}

}  // namespace

Tentacle::Tentacle(HeroPhagien& owner, int index, const TentacleRow& row)
    : owner_(owner), row_(row), display_(std::make_shared<platform::Sprite>()) {
    for (int part = 0; auto& bone : visualBones_) {
        // Parts count from 1, so the names for index 2 end in 2_1 and 2_2.
        bone = owner.armature->getBone(fmt::format("{}{}_{}", Config::HERO_PHAGIEN_TENTACLEBONE_PREFIX, index, ++part));
    }
    // The display sits at the tip, and the tail reaches back from there.
    tail_ = display_->addChild(Vars::library->createDisplayObject("mc_bullet_tentacle_part"));
    tail_->alignPivot(platform::HAlign::Right);
    display_->addChild(Vars::library->createDisplayObject("mc_bullet_tentacle_end"))->alignPivot();
}

Tentacle::~Tentacle() {
    // The display may still hang on the hero's plane, which would otherwise keep it.
    display_->dispose();
}

std::shared_ptr<AbstractInteractive> Tentacle::target() const {
    return lockAlive(target_);
}

void Tentacle::idle(double time) {
    refreshTime_ -= time;
    if (refreshTime_ > 0) return;
    AbstractInteractive* prey = findTarget();
    if (!prey) return;

    target_ = prey->sharedAs<AbstractInteractive>();
    angle_ = 0;
    // The length is reset before the display is shown below, so it does not appear where the last
    // reach ended.
    setLength(1);
    setBoneVisible(false);
    step_ = &Tentacle::followTarget;
    Vars::soundManager->playFxSound("sfx_heroes_phagien_tentacle");
}

AbstractInteractive* Tentacle::findTarget() const {
    // A square reaching radius px to each side of the root, not a circle. Its corners are radius
    // times the square root of 2 away, which is why followTarget allows that length: about 283 px
    // for a radius of 200.
    const Rectangle sensor = dotAt(root()).inflated(row_.radius, row_.radius);
    const auto distanceTo = [&](const AbstractInteractive& actor) {
        // Prey that a tentacle already has as its target is passed over, so two do not chase the
        // same one. Distance is horizontal only, from left edge to left edge.
        const bool isPrey = !actor.isDisposed() && actor.rect.touches(sensor) && !owner_.isAfter(actor);
        return isPrey ? std::abs(actor.rect.left() - owner_.rect.left()) : OUT_OF_REACH;
    };
    // An obstacle in reach wins even over a nearer monster.
    if (Obstacle* obstacle = nearestOf(Vars::game->obstaclesDestruct(), distanceTo)) return obstacle;
    return nearestOf(Vars::game->activeMonsters(),
                     [&](const Monster& monster) { return monster.isFlying() ? distanceTo(monster) : OUT_OF_REACH; });
}

void Tentacle::followTarget(double time) {
    const auto prey = target();
    const double maxLength = row_.radius * std::numbers::sqrt2;
    if (!prey || length_ >= maxLength) return letGo();

    // Aims anew on each step, since both the hero and the prey move.
    angle_ = (prey->centerPT() - root()).angle() + vq::VQMath::randomSpread(JITTER);
    setLength(length_ + row_.velocity * time);
    if (!prey->rect.touches(dotAt(tip()))) return;

    auto* monster = dynamic_cast<Monster*>(prey.get());
    // Only a monster whose health the blow would use up is dragged: with damage 30, one with 30 hp
    // is grabbed and one with 31 is struck.
    if (monster && monster->hp <= row_.damage && canBeDragged(*monster)) {
        grab(*monster);
    } else {
        strike(*prey);
    }
}

void Tentacle::grab(Monster& victim) {
    victim.isFrozen = true;
    victim.closeAttacks = -1;
    dragParticles_ = Vars::game->particles.emit("par_phagien_drag", PARTICLE_TEXTURE, tip());
    step_ = &Tentacle::returnWithTarget;
}

void Tentacle::strike(AbstractInteractive& victim) {
    auto* obstacle = dynamic_cast<Obstacle*>(&victim);
    if (obstacle) obstacle->hits = 1;
    victim.onHit(row_.damage);
    if (obstacle) Vars::game->removeObstacle(*obstacle);
    Vars::game->addBurst("par_phagien_hit", PARTICLE_TEXTURE, tip(), HIT_BURST_TIME);
    letGo();
}

void Tentacle::returnWithTarget(double time) {
    const auto victim = target();
    if (!victim) return letGo();

    setLength(length_ - row_.velocity * time);
    // Puts the middle of the victim's hit box, not its origin, on the tip.
    victim->setPosition(tip() - victim->inBounds.center());
    victim->placeRect();
    if (dragParticles_) dragParticles_->setEmitter(tip().x, tip().y);
    if (length_ > owner_.rect.width) return;

    victim->onHit(victim->hpMax * OVERKILL);
    Vars::game->addBurst("par_phagien_kill", PARTICLE_TEXTURE, tip(), KILL_BURST_TIME);
    // The order matters: letGo thaws the victim and sets returnEmpty, then rest replaces that with
    // idle. The other way round, the tentacle would be left in returnEmpty with its pause not yet
    // begun.
    letGo();
    rest();
}

void Tentacle::letGo() {
    // Even a dead victim must thaw, or it would never move off screen to be removed.
    const auto victim = std::dynamic_pointer_cast<Monster>(target_.lock());
    // Only a grabbed victim was frozen by this tentacle. One that was merely chased may be held by
    // a SuturaNet, so its flag is left alone. The check reads step_ and so must come before step_
    // changes below.
    if (victim && step_ == &Tentacle::returnWithTarget) victim->isFrozen = false;
    if (const auto trail = std::exchange(dragParticles_, nullptr)) trail->stop();
    target_.reset();
    step_ = &Tentacle::returnEmpty;
}

void Tentacle::returnEmpty(double time) {
    const double way = row_.velocity * time;
    // Rests once the next step would carry the tip past the root.
    if (length_ < way) return rest();
    setLength(length_ - way);
}

void Tentacle::rest() {
    setBoneVisible(true);
    refreshTime_ = row_.refreshTime;
    step_ = &Tentacle::idle;
}

Point Tentacle::root() const {
    return owner_.position() + ROOT_ON_OWNER;
}

void Tentacle::setLength(double length) {
    // Dragging subtracts without a check, so a long frame could otherwise make the length
    // negative.
    length_ = std::max(length, 0.0);
    display_->setPosition(tip());
    display_->setRotation(angle_);
    tail_->setWidth(length_);
}

void Tentacle::setBoneVisible(bool visible) {
    for (const auto& bone : visualBones_) {
        if (bone) bone->setVisible(visible);
    }
    if (visible) {
        display_->removeFromParent();
    } else {
        platform::Sprite& plane = *owner_.parent();
        // Taking the hero's own index puts the tentacle directly behind the hero.
        plane.addChildAt(display_, plane.getChildIndex(owner_));
    }
}

}  // namespace korvath

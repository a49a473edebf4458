#pragma once

#include <array>
#include <memory>

#include "platform/geom/Point.h"

namespace platform {
class Bone;
class DisplayObject;
class ParticleSystem;
class Sprite;
}  // namespace platform

namespace korvath {

class AbstractInteractive;
class HeroPhagien;
class Monster;
struct TentacleRow;

/// One of Phagien's tentacles. It shoots out at the nearest free target, drags a weak monster home to die there, and
/// strikes anything else once.
///
/// At rest two bones of the hero's armature draw it; while it is out they are hidden and it draws itself.
class Tentacle {
public:
    /// `index` counts the hero's tentacles from 0.
    Tentacle(HeroPhagien& owner, int index, const TentacleRow& row);
    ~Tentacle();

    void onUpdate(double time) { (this->*step_)(time); }

    /// What it is after or holding; null when that has died or left the level.
    std::shared_ptr<AbstractInteractive> target() const;

private:
    using Step = void (Tentacle::*)(double time);

    void idle(double time);
    void followTarget(double time);
    void returnWithTarget(double time);
    void returnEmpty(double time);

    AbstractInteractive* findTarget() const;
    void grab(Monster& victim);
    void strike(AbstractInteractive& victim);
    void letGo();
    void rest();

    platform::Point root() const;
    platform::Point tip() const { return root() + platform::Point::polar(length_, angle_); }
    void setLength(double length);
    void setBoneVisible(bool visible);

    HeroPhagien& owner_;
    const TentacleRow& row_;
    std::array<std::shared_ptr<platform::Bone>, 2> visualBones_;
    std::shared_ptr<platform::Sprite> display_;
    std::shared_ptr<platform::DisplayObject> tail_;

    Step step_ = &Tentacle::idle;
    double refreshTime_ = 0;  ///< s of rest left
    double length_ = 0;       ///< px from the root to the tip
    double angle_ = 0;
    std::weak_ptr<AbstractInteractive> target_;
    std::shared_ptr<platform::ParticleSystem> dragParticles_;
};

}  // namespace korvath

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/actors/AbstractInteractive.h"

namespace platform {
class Armature;
class Bone;
}  // namespace platform

namespace korvath {

/// An actor drawn by a skeleton: it cross-fades between named animations and can throw single bones off.
class AbstractBoned : public AbstractInteractive {
public:
    static constexpr double STATE_FADE = 0.2;      ///< s
    static constexpr double ANIMATION_FADE = 0.3;  ///< s

    /// Builds the armature called `name` and shows it. It stands still until it joins the skeleton clock.
    void attachArmature(std::string_view name);
    void joinSkeletonClock();
    void leaveSkeletonClock();

    /// Returns to the animation of the behaviour state, if the actor is alive and has one.
    virtual void playStateArmature(double fadeTime = STATE_FADE);
    /// Does nothing when that animation is already the current one.
    virtual void playArmature(std::string_view armatureStateId, double fadeTime = ANIMATION_FADE);
    /// Plays one of the first `variants` damage animations and soon returns through `playStateArmature`.
    void flinch(int variants = 3);

    /// Hides the bone and, unless its name says "_nodeath", lets its picture fall as debris.
    virtual void removeBoneVisual(platform::Bone& bone);

    std::string modelName;
    std::shared_ptr<platform::Armature> armature;
    std::string visualStateCurrent;
    std::string visualStatePrev;
    double hitAnimationTime = 0.1;  ///< s of fading into a damage animation

protected:
    /// An actor whose looks change with its phase names it here. A rig may then hold an animation for that phase
    /// alone, "special_damage0" beside "damage0", which is played in its place.
    virtual std::string_view visualPhase() const { return {}; }
    bool isFlinching() const;
    void onDispose() override;
};

}  // namespace korvath

/*
 * Links an actor to its armature and decides which animation it plays. Requests go through
 * `playArmature`, which remembers the current name and drops repeats; `flinch` interrupts with a
 * damage animation, and `playStateArmature` leads back to that of the behaviour state.
 */
#include "game/actors/AbstractBoned.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/states/MStateAbstract.h"
#include "game/FactoryMonsters.h"
#include "game/GamePlay.h"
#include "game/actors/Debris.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "vq/VQUtils.h"

namespace korvath {

void AbstractBoned::attachArmature(std::string_view name) {
    armature = FactoryMonsters::boneFactory->buildArmature(name);
    setDisplay(armature->display());
}

void AbstractBoned::joinSkeletonClock() {
    platform::SkeletonClock::add(armature);
}

void AbstractBoned::leaveSkeletonClock() {
    platform::SkeletonClock::remove(armature);
}

void AbstractBoned::playStateArmature(double fadeTime) {
    // The check for death keeps a delayed return from a flinch from replacing whatever a dead
    // actor is playing.
    if (!isDead && state) playArmature(state->animationId, fadeTime);
}

void AbstractBoned::playArmature(std::string_view armatureStateId, double fadeTime) {
    if (armatureStateId == visualStateCurrent) return;
    visualStatePrev = std::exchange(visualStateCurrent, std::string(armatureStateId));
    // With phase "special" and state "idle" this asks for "special_idle" and falls back to "idle".
    // Only the plain name is remembered, so a change of phase alone does not restart the
    // animation.
    const auto variant = std::string(visualPhase()) + '_' + visualStateCurrent;
    armature->play(armature->hasAnimation(variant) ? variant : visualStateCurrent, fadeTime);
}

void AbstractBoned::flinch(int variants) {
    constexpr double HOLD = 1.2;  ///< times the fade
    const int variant = vq::VQMath::randomInt(0, variants);
    playArmature(std::string(Config::ENEMY_MONST_STATE_DAMAGE) + std::to_string(variant), hitAnimationTime);
    // With the default fade of 0.1 s the return comes after 0.12 s of the juggler's world time.
    Vars::game->juggler->delayCall(this, HOLD * hitAnimationTime, [this] { playStateArmature(); });
}

bool AbstractBoned::isFlinching() const {
    return visualStateCurrent.starts_with(Config::ENEMY_MONST_STATE_DAMAGE);
}

void AbstractBoned::removeBoneVisual(platform::Bone& bone) {
    // A hidden bone has been thrown off already, so it yields debris only once. Without a parent
    // there is no plane to drop it on.
    if (!bone.visible() || !parent()) return;
    bone.setVisible(false);
    if (vq::VQUtils::contains(bone.name(), Config::ENEMY_NON_REMOVABLE_PART_SUFF)) return;

    const platform::Image& picture = *bone.display();
    // The matrix is taken relative to the parent, so the debris starts exactly where the bone was
    // drawn.
    dropAsDebris(std::make_shared<platform::Image>(picture.texture()), picture.getTransformationMatrix(parent()),
                 *parent());
}

void AbstractBoned::onDispose() {
    if (armature) armature->dispose();
    AbstractInteractive::onDispose();
}

}  // namespace korvath

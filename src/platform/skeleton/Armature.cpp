/*
 * Turns a rig's motions into matrices and alphas for a set of sprites. `play` picks a motion and
 * keeps the present poses to blend from, and `advanceTime` moves the time on. Both go through
 * `updatePoses`, which samples the motion into `poses_`, mixes in `fadingFrom_` during a fade, and
 * calls `placeJoints` to set the holders. Poses, holders and the rig's joints share one index.
 */
#include "platform/skeleton/Armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/system/Console.h"

namespace platform {

namespace {

// Having no tracks, it samples to the default pose for every part, and with a duration of 0 it
// counts as finished at once.
const Motion REST;

}  // namespace

/// Where a joint is in the armature, once all that it hangs from has moved.
struct Armature::Placement {
    Matrix matrix;
    double alpha = 1;
    bool isKnown = false;
};

Armature::Armature(std::shared_ptr<const Rig> rig, const SkeletonFactory& factory)
    : rig_(std::move(rig)), display_(std::make_shared<Sprite>()), poses_(rig_->joints.size()) {
    for (const auto& joint : rig_->joints) {
        const auto holder = holders_.emplace_back(joint.texture.empty() ? nullptr : display_->emplaceChild<Sprite>());
        if (holder) {
            bones_.push_back(std::make_shared<Bone>(joint.name, holder, factory.getTextureDisplay(joint.texture)));
        }
    }
    placeJoints();
}

std::shared_ptr<Bone> Armature::getBone(std::string_view name) const {
    const auto bone = std::ranges::find(bones_, name, &Bone::name);
    return bone == bones_.end() ? nullptr : *bone;
}

void Armature::play(std::string_view animation, double fadeTime) {
    if (isDisposed()) return;
    // A fade that is cut short goes on from what is on show, since `poses_` already holds the
    // blended result.
    fadingFrom_ = motion_ ? poses_ : std::vector<Pose>();
    const Motion* before = std::exchange(motion_, findMotion(animation));
    if (!motion_) {
        Console::log("No such animation: " + std::string(animation));
        motion_ = &REST;
    }
    const bool keepsBeat = before && before->loops && motion_->loops && before->duration == motion_->duration;
    // `time_` restarts for the fade, so the beat is carried here: 0.5 s into a 2 s loop, another 2
    // s loop starts at 0.5 s.
    headStart_ = keepsBeat ? headStart_ + time_ : 0;
    time_ = 0;
    fadeTime_ = fadeTime;
    // Set even for a fade of 0 s, so that the next advance ends it and runs the callbacks.
    isFading_ = true;
    updatePoses();
}

bool Armature::hasAnimation(std::string_view animation) const {
    return findMotion(animation) != nullptr;
}

bool Armature::isPlaying() const {
    return motion_ && (motion_->loops || time_ < motion_->duration);
}

void Armature::onFadeInComplete(Tie tie, std::function<void()> callback) {
    fadeCallbacks_.push_back(tie.guard(std::move(callback)));
}

void Armature::advanceTime(double seconds) {
    if (!isPlaying() && !isFading_) return;
    time_ += seconds;
    updatePoses();
    if (!isFading_ || time_ < fadeTime_) return;

    // The fade is closed before the callbacks run, or a `play` in one of them would have its own
    // fade wiped.
    isFading_ = false;
    fadingFrom_.clear();
    // A callback may play another animation, ask to be told of that one, or let go of the armature.
    for (const auto& callback : std::exchange(fadeCallbacks_, {})) callback();
}

void Armature::onDispose() {
    motion_ = nullptr;
    isFading_ = false;
    fadeCallbacks_.clear();
    display_->dispose();
}

const Motion* Armature::findMotion(std::string_view name) const {
    const auto motion = std::ranges::find(rig_->motions, name, &Motion::name);
    return motion == rig_->motions.end() ? nullptr : &*motion;
}

void Armature::updatePoses() {
    motion_->sample(headStart_ + time_, poses_);
    if (time_ < fadeTime_) {
        const double ratio = smoothStep(time_ / fadeTime_);
        for (std::size_t i = 0; i < fadingFrom_.size(); ++i) {
            // A spinning part blends the short way round.
            auto& from = fadingFrom_[i];
            // The remainder lies within half a turn: from 6 to 0.2 the difference of 5.8 becomes
            // about -0.48, so the blend starts at -0.28.
            from.rotation =
                poses_[i].rotation + std::remainder(from.rotation - poses_[i].rotation, 2 * std::numbers::pi);
            poses_[i] = from.towards(poses_[i], ratio);
        }
    }
    placeJoints();
}

void Armature::placeJoints() {
    std::vector<Placement> known(holders_.size());
    for (int joint = 0; joint < std::ssize(holders_); ++joint) {
        if (!holders_[joint]) continue;
        const auto& placed = placement(joint, known);
        holders_[joint]->setTransformationMatrix(placed.matrix);
        holders_[joint]->setAlpha(placed.alpha);
    }
}

/// Joints stand in drawing order, so a parent may come after its children.
const Armature::Placement& Armature::placement(int joint, std::vector<Placement>& known) const {
    auto& own = known[joint];
    if (own.isKnown) return own;

    const auto& rest = rig_->joints[joint];
    const auto& pose = poses_[joint];
    own = {Matrix::scaling(pose.scaleX, pose.scaleY)
               .then(Matrix::rotation(pose.rotation))
               .then(Matrix::translation(rest.x + pose.x, rest.y + pose.y)),
           pose.alpha, true};
    if (rest.parent != Rig::NO_PARENT) {
        const auto& parentRest = rig_->joints[rest.parent];
        const auto& parent = placement(rest.parent, known);
        // Rest positions are in armature coordinates, so the parent's is taken off before its
        // matrix puts it back: under a parent at 10 that moved by 3, a child at 15 goes to 5, then
        // to 18.
        own.matrix = own.matrix.then(Matrix::translation(-parentRest.x, -parentRest.y)).then(parent.matrix);
        // Holders are siblings in the display, so a parent's alpha reaches its children only
        // through this product.
        own.alpha *= parent.alpha;
    }
    return own;
}

}  // namespace platform

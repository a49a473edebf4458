#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Motion.h"
#include "platform/system/Disposable.h"

namespace platform {

class SkeletonFactory;
struct Rig;

/// A creature of jointed pictures that plays one named animation at a time and cross-fades between them.
/// It moves only while something advances it, usually the SkeletonClock.
class Armature : public Disposable {
public:
    Armature(std::shared_ptr<const Rig> rig, const SkeletonFactory& factory);

    /// Holds all the bones. Never null; disposed with the armature.
    const std::shared_ptr<Sprite>& display() const { return display_; }

    /// Back to front.
    const std::vector<std::shared_ptr<Bone>>& bones() const { return bones_; }
    /// Null if there is no such bone.
    std::shared_ptr<Bone> getBone(std::string_view name) const;

    /// Starts an animation from its beginning, blending into it from the present pose over `fadeTime` seconds.
    /// A loop that follows a loop of the same length takes up its beat instead, so a flinch does not stall the body.
    /// The very first one shows at once. An animation that the rig lacks is logged and stands for the rest pose.
    void play(std::string_view animation, double fadeTime = 0);
    bool hasAnimation(std::string_view animation) const;
    /// False before the first `play`, and once an animation that does not loop has reached its end.
    bool isPlaying() const;

    /// Calls back once, when the fade now running, or one that replaces it, has ended.
    void onFadeInComplete(Tie tie, std::function<void()> callback);

    void advanceTime(double seconds);

protected:
    void onDispose() override;

private:
    struct Placement;

    const Motion* findMotion(std::string_view name) const;
    void updatePoses();
    void placeJoints();
    const Placement& placement(int joint, std::vector<Placement>& known) const;

    std::shared_ptr<const Rig> rig_;
    std::shared_ptr<Sprite> display_;
    std::vector<std::shared_ptr<Bone>> bones_;
    std::vector<std::shared_ptr<Sprite>> holders_;  ///< by joint; null where there is no picture
    std::vector<Pose> poses_;                       ///< by joint
    std::vector<Pose> fadingFrom_;                  ///< empty when there is nothing to blend with
    const Motion* motion_ = nullptr;
    double time_ = 0;       ///< s since `play`
    double headStart_ = 0;  ///< s into the animation at which `play` began it
    double fadeTime_ = 0;   ///< s
    bool isFading_ = false;
    std::vector<std::function<void()>> fadeCallbacks_;
};

}  // namespace platform

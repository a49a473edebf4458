#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>

#include "platform/skeleton/Armature.h"

namespace platform {

void SkeletonClock::add(const std::shared_ptr<Armature>& armature) {
    if (!armature || contains(armature)) return;
    armatures_.push_back(armature);
}

void SkeletonClock::remove(const std::shared_ptr<Armature>& armature) {
    // Only emptied here: an advance may be walking the list.
    for (auto& entry : armatures_) {
        if (entry.lock() == armature) entry.reset();
    }
}

bool SkeletonClock::contains(const std::shared_ptr<Armature>& armature) {
    return armature && std::ranges::any_of(armatures_, [&](const auto& entry) { return lockLive(entry) == armature; });
}

void SkeletonClock::advanceTime(double seconds) {
    std::erase_if(armatures_, [](const auto& entry) { return !lockLive(entry); });
    // What joins meanwhile starts with the next advance.
    for (std::size_t i = 0, count = armatures_.size(); i < std::min(count, armatures_.size()); ++i) {
        if (const auto armature = lockLive(armatures_[i])) armature->advanceTime(seconds);
    }
}

}  // namespace platform

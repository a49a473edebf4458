#pragma once

#include <string_view>

#include "config/rows/LevelRow.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "reel/display/Library.h"
#include "shots/ContactSheet.h"

namespace shots {

/// Shows the layouts of a mission without playing it: monsters stand where they enter.
class MissionView {
public:
    static constexpr double MAP_SCALE = 0.2;

    MissionView(int level, const reel::Library& chapter, const reel::Library& backs,
                const platform::SkeletonFactory& skeletons);

    /// The front plane and the action from end to end, in rows, with the second at which each point enters.
    void addMap(ContactSheet& sheet, double scale) const;
    /// The stage with all its planes.
    void addMoment(ContactSheet& sheet, double seconds, double scale) const;

private:
    platform::SpritePtr layout(std::string_view suffix) const;
    platform::SpritePtr action() const;
    platform::DisplayObjectPtr figureOf(const platform::DisplayObject& marker) const;

    int level_;
    const korvath::LevelRow& row_;
    const reel::Library& chapter_;
    platform::SpritePtr background_ = std::make_shared<platform::Sprite>();
    const platform::SkeletonFactory& skeletons_;
};

}  // namespace shots

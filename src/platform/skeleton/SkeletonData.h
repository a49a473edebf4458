#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Motion.h"

namespace platform {

/// The description of an armature. Its motions number their parts as `joints` does.
struct Rig {
    static constexpr int NO_PARENT = -1;

    struct Joint {
        std::string name;
        int parent = NO_PARENT;
        double x = 0;  ///< the pivot at rest, in the armature's coordinates
        double y = 0;
        std::string texture;  ///< empty for a joint that only carries others
    };

    std::vector<Joint> joints;  ///< back to front
    std::vector<Motion> motions;
};

/// A set of rigs with their texture atlas, and the file that holds them: XML, a zero byte, then the pages' PNGs.
struct SkeletonData {
    /// A part's picture. All lengths are pixels of its page.
    struct Region {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
        double pivotX = 0, pivotY = 0;  ///< where the joint is, from the top left corner
        double scale = 1;               ///< pixels to a design pixel
    };

    std::vector<std::string> pages;  ///< PNGs
    std::map<std::string, Region, std::less<>> regions;
    std::map<std::string, Rig, std::less<>> rigs;

    /// Throws if the bytes are damaged.
    static SkeletonData read(std::string_view bytes);
    std::string write() const;
};

}  // namespace platform

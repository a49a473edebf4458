#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/base/Problems.h"
#include "bake/pictures/Picture.h"

namespace bake {

struct Raster;

/// Keeps rendered pictures on disk under the hash of their recipe, so that a bake draws only what has changed.
/// Several bakes may share the folder at the same time, and it may be deleted between them.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Fills in `rendered` of each picture. One that cannot be drawn is reported and stays empty.
    void render(const std::vector<PicturePtr>& pictures, Problems& problems);

    /// A picture made by `draw`, which is called only if the cache has nothing for `recipe`.
    Picture::Rendered obtain(const std::string& recipe, const std::function<Raster()>& draw);

    std::string png(const Picture::Rendered& picture) const;

    /// How many pictures were not in the cache.
    int drawnCount() const { return drawnCount_; }

private:
    std::filesystem::path folder_;
    std::atomic<int> drawnCount_ = 0;
};

}  // namespace bake

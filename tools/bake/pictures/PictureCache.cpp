/*
 * Turns recipes into rendered pictures, by way of files named after the recipe's digest. render()
 * groups pictures with equal recipes and lets obtain() read or draw each group once, in parallel;
 * png() later reads the pixels back through the key that obtain() left in the picture.
 */
#include "bake/pictures/PictureCache.h"

#include <fstream>
#include <map>

#include "bake/base/Digest.h"
#include "bake/base/Files.h"
#include "bake/base/Parallel.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {

namespace {

/// Raise it when the same recipe comes to give other pixels.
constexpr int EDITION = 1;

// Whatever changes the pixels has to be in here, or a changed picture would get the old entry.
std::string recipeOf(const Picture& picture) {
    const auto frame = picture.frame.value_or(platform::Rectangle());
    return fmt::format("{} {} {} {} {} {} {}", frame.x, frame.y, frame.width, frame.height, picture.resolution,
                       static_cast<int>(picture.tint), picture.svg);
}

}  // namespace

void PictureCache::render(const std::vector<PicturePtr>& pictures, Problems& problems) {
    std::map<std::string, std::vector<Picture*>> alike;
    for (const auto& picture : pictures) alike[recipeOf(*picture)].push_back(picture.get());
    // The jobs point into the map, which must not change until they are done. An index into this
    // list gives each job its own group.
    std::vector<const decltype(alike)::value_type*> jobs;
    for (const auto& job : alike) jobs.push_back(&job);

    inParallel(jobs.size(), [&](std::size_t i) {
        const auto& twins = jobs[i]->second;
        problems.attempt([&] {
            const auto rendered = obtain(jobs[i]->first, [&] { return rasterize(*twins.front()); });
            // This is reached only when obtain() succeeds, so a failure leaves the whole group as
            // it was.
            for (auto* picture : twins) picture->rendered = rendered;
        });
    });
}

// An entry is one line with the place, the size and the digest of the pixels, and then a PNG.
Picture::Rendered PictureCache::obtain(const std::string& recipe, const std::function<Raster()>& draw) {
    Picture::Rendered result{.key = fmt::format("{}-{}", EDITION, digestOf(recipe))};
    std::ifstream entry(folder_ / result.key, std::ios::binary);
    // A missing file or an incomplete first line fails the extraction, and the picture is drawn
    // anew.
    if (entry >> result.x >> result.y >> result.width >> result.height >> result.pixelDigest) return result;

    const auto [x, y, bitmap] = draw();
    const auto png = bitmap.pixels.empty() ? std::string() : bitmap.toPng();
    // The digest is taken from the PNG, not the recipe, so different recipes that give the same
    // bytes count as the same picture.
    result = {x, y, bitmap.width, bitmap.height, digestOf(png), result.key};
    writeFile(folder_ / result.key,
              fmt::format("{} {} {} {} {}\n", x, y, bitmap.width, bitmap.height, result.pixelDigest) + png);
    ++drawnCount_;
    return result;
}

std::string PictureCache::png(const Picture::Rendered& picture) const {
    const auto entry = readFile(folder_ / picture.key);
    if (!entry) throw std::runtime_error("The cache has lost " + (folder_ / picture.key).string());
    // Only the first line break separates the header; the PNG may contain more of them.
    return entry->substr(entry->find('\n') + 1);
}

}  // namespace bake

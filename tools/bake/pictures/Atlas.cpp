#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <cstring>

#include "bake/base/Parallel.h"
#include "bake/pictures/BorderedPixels.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/PictureCache.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {

using platform::Bitmap;

namespace {

constexpr int BORDER = Cutout::BORDER;
/// The most that OpenGL ES 3 promises.
constexpr int PAGE_SIDE = Picture::MAX_SIDE + 2 * BORDER;
constexpr int PAGE_WIDTH_STEP = 128;

using Cutouts = std::vector<Cutout>;

struct Layout {
    struct Entry {
        Cutout cutout;
        int x, y;
    };

    std::vector<Entry> entries;
    Cutouts leftOver;
    int width = 0;
    int height = 0;
};

Layout layOut(const Cutouts& cutouts, int pageWidth) {
    Layout layout;
    Packer packer(pageWidth, PAGE_SIDE);
    for (const auto& cutout : cutouts) {
        const auto area = packer.place(cutout.width + 2 * BORDER, cutout.height + 2 * BORDER);
        if (area) {
            layout.entries.push_back({cutout, area->x + BORDER, area->y + BORDER});
        } else {
            layout.leftOver.push_back(cutout);
        }
    }
    layout.width = packer.width();
    layout.height = packer.height();
    return layout;
}

/// A full page, or the smallest that takes all the cutouts.
Layout nextPage(const Cutouts& cutouts) {
    auto best = layOut(cutouts, PAGE_SIDE);
    for (int width = PAGE_SIDE - PAGE_WIDTH_STEP; width > 0 && best.leftOver.empty(); width -= PAGE_WIDTH_STEP) {
        auto narrower = layOut(cutouts, width);
        if (!narrower.leftOver.empty()) break;
        if (narrower.width * narrower.height < best.width * best.height) best = std::move(narrower);
    }
    return best;
}

void paste(const BorderedPixels& pixels, const Layout::Entry& entry, Bitmap& page) {
    const Cutout& cutout = entry.cutout;
    for (int y = -BORDER; y < cutout.height + BORDER; ++y) {
        const auto row = pixels.row(cutout, y);
        const int first = (entry.y + y) * page.width + entry.x - BORDER;
        std::memcpy(&page.pixels[first * Bitmap::BYTES_PER_PIXEL], row.data(), row.size());
    }
}

Picture::Rendered compose(const Layout& layout, PictureCache& cache) {
    std::string recipe = "page";
    std::map<std::string, std::vector<Layout::Entry>> byPicture;
    for (const auto& entry : layout.entries) {
        const Picture& picture = *entry.cutout.picture;
        recipe += fmt::format(" {} {} {} {}", entry.cutout.name(), picture.frame.has_value(), entry.x, entry.y);
        byPicture[picture.rendered.key].push_back(entry);
    }
    return cache.obtain(recipe, [&] {
        Raster page{.bitmap = Bitmap(layout.width, layout.height)};
        for (const auto& [key, entries] : byPicture) {
            const BorderedPixels pixels(*entries.front().cutout.picture, cache);
            for (const auto& entry : entries) paste(pixels, entry, page.bitmap);
        }
        return page;
    });
}

Cutouts wholeOf(const std::vector<PicturePtr>& pictures) {
    Cutouts cutouts;
    for (const auto& picture : pictures) {
        if (!picture->isEmpty()) cutouts.push_back(Cutout::whole(*picture));
    }
    return cutouts;
}

}  // namespace

Atlas::Atlas(const std::vector<PicturePtr>& pictures, PictureCache& cache) : Atlas(wholeOf(pictures), cache) {}

Atlas::Atlas(std::vector<Cutout> waiting, PictureCache& cache) {
    std::erase_if(waiting, [&](const Cutout& cutout) { return !places_.try_emplace(cutout.name()).second; });
    std::ranges::sort(waiting, std::greater(), [](const Cutout& cutout) {
        return std::tie(cutout.height, cutout.width, cutout.picture->rendered.pixelDigest, cutout.x, cutout.y);
    });

    std::vector<Layout> layouts;
    while (!waiting.empty()) {
        auto layout = nextPage(waiting);
        for (const auto& [cutout, x, y] : layout.entries) {
            places_[cutout.name()] = {static_cast<int>(layouts.size()), x, y};
        }
        waiting = std::move(layout.leftOver);
        layouts.push_back(std::move(layout));
    }

    pages_.resize(layouts.size());
    inParallel(layouts.size(), [&](std::size_t i) { pages_[i] = compose(layouts[i], cache); });
}

std::size_t Atlas::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) bytes += page.width * page.height * Bitmap::BYTES_PER_PIXEL;
    return bytes;
}

}  // namespace bake
